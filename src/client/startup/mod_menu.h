#pragma once

#include <cstdint>

#include "framework/resources/update_listener.h"
#include "framework/ui/ui_mod.h"

namespace tallygrid {

// Starts the game, from the scene "Menu": the language, the texts, the client, and then the home screen. It
// is also the main screen stack, on which every board and dialog opens, and it follows the patch updater.
class ModMenu : public UIMod<ModMenu>, public IUpdateListener {
public:
    void Bind(Binder& bind) override;

    // Unless a check has passed within the last three hours.
    void CheckUpdateIfNeed();
    // Restarts the game when a patch has been applied.
    void RestartIfUpdate();

    void OnPassUpdate() override;
    void OnFindMainUpdate(const std::string& info) override;
    void OnFindPatchUpdate(const std::string& info, float size) override;
    void OnError(const std::string& error) override;

protected:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    enum class PatchState { None, Fetching, Applied };

    void OnClientReady();

    // The Unix second of the last check that passed, or 0. It outlives a restart.
    static inline std::int64_t _passUpdateTime = 0;

    // Shown until the home screen opens.
    Ref<SceneObject> goLoading;
    PatchState _hasPatch = PatchState::None;
};

}  // namespace tallygrid
