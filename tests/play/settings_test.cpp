/*
 * Drives the settings dialog through taps and checks the result in its labels, the sounds played
 * and the calls made to the host. The fixture records the paths of played sounds from its
 * construction on, so a test that cares about a later stretch clears the list first. Most tests
 * launch, open the dialog and restart to see what was kept.
 */
#include "engine/audio/audio.h"
#include "play/puzzle_fixture.h"
#include "screens/audio/audio_manager.h"
#include "screens/settings/set_dialog.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::Not;

class Settings : public PuzzleFixture {
protected:
    Settings() {
        // The observer captures this, so the destructor has to replace it before Played is
        // destroyed.
        audio::SetObserver([this](const std::string& path) { Played.push_back(path); });
    }
    ~Settings() override { audio::SetObserver({}); }

    void Open() {
        Tap("BtnSettings");
        Wait(0.4);
    }
    void Close() {
        Game().Key("Escape");
        Wait(0.4);
    }
    // Reads the five labels in the order of Rows and checks on the way that a switch is lit
    // exactly when its label says On.
    std::vector<std::string> States() {
        std::vector<std::string> states;
        for (const std::string row : Rows) {
            states.push_back(TextOf(row + "/State"));
            EXPECT_EQ(IsShown(row + "/Switch/Lit"), states.back() == "On") << row;
        }
        return states;
    }

    static constexpr const char* Rows[] = {"Music", "Sound", "Shock", "AutoX", "HintX"};
    std::vector<std::string> Played;
};

TEST_F(Settings, EverySwitchSurvivesARestart) {
    LaunchAtHome();
    Open();
    const std::vector<std::string> before = States();
    for (const std::string row : Rows) Tap(row + "/Switch");
    const std::vector<std::string> after = States();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NE(before[i], after[i]) << Rows[i];
    Shot("settings");

    Restart();
    Open();
    EXPECT_EQ(States(), after);
}

TEST_F(Settings, MutedSoundsStaySilentAndMutedMusicComesBack) {
    LaunchAtHome();
    Open();
    EXPECT_THAT(Played, testing::IsSupersetOf({"Music/Calm", "Audio/btndown"}));
    Tap("Music/Switch");
    Tap("Sound/Switch");

    // Cleared before the restart, so the list checked below covers the new run alone. It holds the
    // music once and no btndown, although buttons were tapped while the sound was off.
    Played.clear();
    Restart();
    Open();
    const AudioSource& music = AudioManager::Ins()->MusicPlayer->Source();
    EXPECT_EQ(music.Volume(), 0);
    Tap("Music/Switch");
    EXPECT_EQ(music.Volume(), 1);
    EXPECT_THAT(Played, testing::ElementsAre("Music/Calm"));
}

TEST_F(Settings, OnlySwitchingTheVibrationOnVibrates) {
    LaunchAtHome();
    Open();
    Tap("Shock/Switch");
    EXPECT_THAT(HostCallNames(), Not(Contains("vibrator")));
    Tap("Shock/Switch");
    EXPECT_THAT(HostCallNames(), Contains("vibrator").Times(1));
}

TEST_F(Settings, TheHintOffersActionsRunOnceAndOnlyForTheirOwnDialog) {
    LaunchAtHome({{"ModGame", JObject{{"IsHintX", true}}}});
    int switchedOff = 0;
    int closed = 0;
    const auto invite = [&] {
        SetDialog::Show(false, true);
        SetDialog::GoCloseCallBack = [&] { ++switchedOff; };
        // Counts only if the dialog is already gone when the action runs.
        SetDialog::callBack = [&] { closed += !IsOpen("UI/SetDialog"); };
        Wait(0.4);
    };
    invite();
    // Goes off, on, off, on: two switch-offs but one action. The hint ends switched on, so the tap
    // in the last dialog is a switch-off again and would show an action left over from the
    // invitation.
    for (int i = 0; i < 4; ++i) Tap("HintX/Switch");
    Close();
    EXPECT_EQ(switchedOff, 1);

    invite();
    Close();
    Open();
    Tap("HintX/Switch");
    Close();
    EXPECT_EQ(switchedOff, 1);
    EXPECT_EQ(closed, 2);
}

TEST_F(Settings, DuringALevelTheyExplainTheStarterCrossesAndLeadToTheTutorial) {
    LaunchAtHome();
    OpenLevel(LevelOfSide(5));
    Open();
    Tap("HintX/Switch");
    EXPECT_EQ(TextOf("CommonTip"), "Starter crosses are on for new levels.");
    Tap("BtnTutorial");
    EXPECT_TRUE(IsOpen("UI/GameGuideBoard"));
}

TEST_F(Settings, ARefusedSocialNetworkCanBeTriedAgain) {
    LaunchAtHome();
    Open();
    EXPECT_FALSE(IsShown("BtnSNS"));

    Options.Config = JObject{{"SupportSNS", true}};
    Restart();
    Open();
    Tap("BtnSNS");
    Wait(0.5);
    EXPECT_EQ(TextOf("CommonTip"), "Connect Failed");
    // A second host call shows that the failed attempt does not leave the button blocked.
    Tap("BtnSNS");
    EXPECT_THAT(HostCallNames(), Contains("connectSNS").Times(2));
}

}  // namespace

}  // namespace tallygrid
