#pragma once

#include <filesystem>

#include "engine/platform/files.h"

namespace tallygrid {

// Another game runs on the data folder.
class FolderInUse : public FileError {
public:
    explicit FolderInUse(const std::filesystem::path& folder);
};

// Keeps a second game off a data folder while one runs on it, as each would write its own state over the
// other's. It holds the system's lock of the file "Lock" in the folder, which goes with this object, and with
// the process however it ends, a kill included; the file stays behind, and means nothing by itself.
class FolderLock {
public:
    // Makes the folder where it is missing, and reads and writes nothing else there. Throws `FolderInUse`
    // when another game holds it. Where no lock can be taken, as in a folder that cannot be written, it warns
    // and holds none: the game had better run than not.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    int _descriptor = -1;
};

}  // namespace tallygrid
