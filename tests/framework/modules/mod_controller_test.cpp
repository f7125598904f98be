/*
 * Checks that ModController finds the mods on its object and below it, loads them, and saves them
 * on pause and on destruction. The tests write down the calls in a string or look at what a mod
 * leaves behind. Loading happens in a frame, so anything that needs loaded mods has to run frames
 * first.
 */
#include "framework/modules/mod_controller.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/wall_clock.h"
#include "framework/modules/mod_fsm.h"
#include "framework/modules/mod_sign.h"
#include "framework/security/player_prefs_aes.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

// Appends each call and its object's name to a string owned by the test, which must outlive the
// component because saving also happens on destruction.
class TracedMod : public Component, public IMod {
public:
    explicit TracedMod(std::string* trace) : _trace(trace) {}

    void Load() override { *_trace += "load" + Object().Name() + ' '; }
    void Save() override { *_trace += "save" + Object().Name() + ' '; }

private:
    std::string* _trace;
};

class ModControllerTest : public SceneFixture {
protected:
    SceneObject& _root = SceneObject::Create("Root");
};

TEST_F(ModControllerTest, SavesOnPauseAndAtItsEndButOnlyOnceLoaded) {
    std::string trace;
    // The child's mod is added first, yet the expected order is root before child, so order
    // follows the tree and not the time of adding.
    SceneObject::Create("Child", &_root).AddComponent<TracedMod>(&trace);
    _root.AddComponent<TracedMod>(&trace);
    _root.AddComponent<ModController>();
    // Pausing before the first frame must save nothing: unloaded mods could overwrite stored data
    // with their initial values.
    engine::SetPaused(true);
    engine::SetPaused(false);
    RunFrames();
    // Empties the trace as it is read, so the check below sees only the saves: one pair from the
    // pause and one from the destruction.
    EXPECT_EQ(std::exchange(trace, {}), "loadRoot loadChild ");

    engine::SetPaused(true);
    engine::SetPaused(false);
    _root.Destroy();
    RunFrames();
    EXPECT_EQ(trace, "saveRoot saveChild saveRoot saveChild ");
}

TEST_F(ModControllerTest, ModFsmDrivesItsMachinesUntilTheApplicationQuits) {
    _root.AddComponent<ModFsm>();
    _root.AddComponent<ModController>();
    RunFrames();
    using State = mallow::FsmState<SceneObject>;
    const auto fsm = ModFsm::FsmManager()->CreateFsm(&_root, {std::make_shared<State>()});
    fsm->Start<State>();

    RunFrames(30);
    // 30 frames add up to half a second, so the fixture steps 1/60 s per frame.
    EXPECT_NEAR(fsm->CurrentStateTime(), 0.5, 0.001);
    engine::Quit();
    EXPECT_TRUE(fsm->IsDestroyed());
}

TEST_F(ModControllerTest, ModSignNotesTheDateWithoutLeadingZeros) {
    // The key file has to be there before Load, because the date is stored through PlayerPrefsAES.
    WriteAsset("AESKey.json", R"({"Key": "0123456789abcdef", "IV": "0123456789abcdef"})");
    // Holds the clock at noon local time, so the noted day is the 7th. Month and day appear as 3
    // and 7, not 03 and 07.
    wall_clock::Hold(wall_clock::ToUtc(DateTime(2025, 3, 7, 12)));
    _root.AddComponent<ModSign>().Load();
    EXPECT_EQ(PlayerPrefsAES::GetString("last_saved_time_signIn"), "2025-3-7");
}

}  // namespace
}  // namespace tallygrid
