#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "client/core/service_addresses.h"
#include "engine/core/geometry.h"
#include "engine/platform/device.h"
#include "framework/json/json.h"

namespace CLI {
class App;
}

namespace tallygrid {

// The desktop's stand-ins for a phone's settings. What is not given keeps the device's default.
struct LaunchOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetsFolder;
    std::optional<Vec2> Size;
    std::optional<device::SystemLanguage> Language;
    // From the settings file.
    JObject Config;
    ServiceAddresses Services;
    bool IsOffline = false;
    bool HasConsole = false;

    // Reads the command line of the program `name`, which may add options of its own. Gives the exit code
    // when the program is to end here: after the help, or after one line about what is wrong.
    std::optional<int> Parse(int argc, char** argv, const std::string& name,
                             const std::function<void(CLI::App&)>& addOptions = {});
};

}  // namespace tallygrid
