#pragma once

#include <array>
#include <filesystem>

#include <linux/capability.h>

namespace tallygrid {

// Nothing can be made or replaced in the folder. Its mode alone does not stop a privileged user, who may
// write anywhere while the capability to pass over file modes is in force: this thread sets that aside for
// as long as the folder stays read-only.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    using Sets = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    static bool Capabilities(long call, Sets& sets);

    std::filesystem::path _folder;
    Sets _usual{};
    bool _isLowered = false;
};

}  // namespace tallygrid
