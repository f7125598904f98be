#pragma once

#include <memory>

#include "app/launch_options.h"
#include "engine/core/ref.h"
#include "engine/platform/folder_lock.h"

namespace tallygrid {

class DesktopHost;

// Wires the rooms together and loads the first scene, for the window and the headless driver alike. Whoever
// makes one runs its frames. There is one at a time, and one on a data folder: it holds the folder's lock
// while it lives.
class Application : public Tracked {
public:
    // Takes the lock of the data folder that the options name, before anything is read or written there.
    // Throws `FolderInUse` when another game holds it.
    static FolderLock LockDataFolder(const LaunchOptions& options);

    // Throws `FolderInUse` as above, and throws when the assets are missing or the first scene cannot be
    // built.
    explicit Application(const LaunchOptions& options);
    // With the lock that `LockDataFolder` gave for the same options.
    Application(const LaunchOptions& options, FolderLock lock);
    // Quits the game, which saves it, and then leaves the data folder to the next.
    ~Application() override;

    DesktopHost& Host() const { return *_host; }

private:
    FolderLock _lock;
    std::shared_ptr<DesktopHost> _host;
};

}  // namespace tallygrid
