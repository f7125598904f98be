#include <fmt/core.h>

#include "app/application.h"
#include "engine/platform/files.h"
#include "engine/window/window.h"

using namespace tallygrid;

namespace {

constexpr int IconSide = 128;

// The real game tells the time by two well-known sites, unless the settings name others.
void UseDefaultClockSites(ServiceAddresses& services) {
    if (services.Clock[0].empty() && services.Clock[1].empty()) {
        services.Clock = {"https://www.qq.com", "https://www.wikipedia.org"};
    }
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    if (const std::optional<int> exitCode = options.Parse(argc, argv, "tallygrid")) return *exitCode;
    UseDefaultClockSites(options.Services);
    try {
        Window window("Tallygrid", options.Size);
        const Application application(options);
        window.SetIcon(
            Bitmap::FromSvg(files::Read(device::AssetsFolder() / "Brand/logo.svg"), IconSide, IconSide));
        window.Run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tallygrid: {}\n", failure.what());
        return 1;
    }
}
