/*
 * Takes away the owner's write permission and this thread's power to override it, and restores
 * them on destruction.
 */
#include "support/read_only_folder.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace tallygrid {

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    if (Capabilities(SYS_capget, _usual)) {
        Sets lowered = _usual;
        // Only the effective bit is cleared. The capability stays in the permitted set, which is
        // what allows the destructor to raise it again.
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        _isLowered = Capabilities(SYS_capset, lowered);
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (_isLowered) Capabilities(SYS_capset, _usual);
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

bool ReadOnlyFolder::Capabilities(long call, Sets& sets) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    // A pid of 0 in the header means the calling thread.
    return syscall(call, &header, sets.data()) == 0;
}

}  // namespace tallygrid
