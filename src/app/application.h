#pragma once

#include <memory>

#include "app/launch_options.h"
#include "engine/core/ref.h"

namespace tallygrid {

class DesktopHost;

// Wires the rooms together and loads the first scene, for the window and the headless driver alike. Whoever
// makes one runs its frames. There is one at a time.
class Application : public Tracked {
public:
    // Throws when the assets are missing or the first scene cannot be built.
    explicit Application(const LaunchOptions& options);
    // Quits the game, which saves it.
    ~Application() override;

    DesktopHost& Host() const { return *_host; }

private:
    std::shared_ptr<DesktopHost> _host;
};

}  // namespace tallygrid
