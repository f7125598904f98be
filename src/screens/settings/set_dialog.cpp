/*
 * Shows the current settings as switches and applies each change as soon as the player makes it.
 * Bind connects widgets and handlers by name, OnUIShow stores the two flags from Show and then
 * lets InitState set switches and labels, and each handler reads its toggle, relabels it and
 * passes the new value on. Since most toggles mean "off" when they are on, the vibration's is the
 * one that is negated for its label.
 */
#include "screens/settings/set_dialog.h"

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/defines.h"
#include "client/core/utility.h"
#include "client/startup/mod_menu.h"
#include "engine/graphics/text.h"
#include "engine/scene/scene.h"
#include "engine/templates/binder.h"
#include "engine/widgets/toggle.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "framework/security/player_prefs_aes.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "puzzle/tutorial/game_guide_board.h"
#include "screens/audio/audio_manager.h"
#include "screens/widgets/common_tip.h"

namespace tallygrid {
namespace {

constexpr Color OnColor = Color::FromBytes(0, 121, 0);
constexpr Color OffColor = Color::FromBytes(152, 43, 0);

constexpr float PulseScale = 0.9f;
constexpr float PulseSeconds = 0.5f;
constexpr float PulseRate = 30;

constexpr int TestVibrationDuration = 10;
constexpr int TestVibrationAmplitude = 1;

}  // namespace

void SetDialog::Show(bool isGameBroad, bool isGoClose) {
    // OnUIShow reads these two flags back by position, so their order must match there.
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/SetDialog"}, {isGameBroad, isGoClose});
}

void SetDialog::Bind(Binder& bind) {
    bind.Field("music", music);
    bind.Field("sound", sound);
    bind.Field("shock", shock);
    bind.Field("autoX", autoX);
    bind.Field("hintX", hintX);
    bind.Field("MusicText", MusicText);
    bind.Field("SoundText", SoundText);
    bind.Field("ShockText", ShockText);
    bind.Field("AutoText", AutoText);
    bind.Field("HintText", HintText);
    bind.Handler("MusicChoose", &SetDialog::MusicChoose);
    bind.Handler("SoundEffectChoose", &SetDialog::SoundEffectChoose);
    bind.Handler("ShockChoose", &SetDialog::ShockChoose);
    bind.Handler("AutoXChoose", &SetDialog::AutoXChoose);
    bind.Handler("HintXClick", &SetDialog::HintXClick);
    bind.Handler("OnTutorialBtnClick", &SetDialog::OnTutorialBtnClick);
}

void SetDialog::OnUIShow(const Args& args) {
    // Both flags are stored before InitState runs, because it reads `isGoClose`.
    isGameBroad = args.Get<bool>(0);
    isGoClose = args.Get<bool>(1);
    InitState();
    Utility::Ads_ShowBanner();
}

// The callback opens other screens, so it waits until the stack has finished closing this one.
void SetDialog::OnUIClose() {
    // Dropped without running if the player never switched the option off, so that it cannot fire
    // in a later dialog.
    GoCloseCallBack = nullptr;
    if (callBack) scene::AtFrameEnd(ModMenu::Ins(), std::exchange(callBack, nullptr));
}

std::optional<std::any> SetDialog::CallMethod(std::string_view name) {
    if (name == "SupportSNS") return std::any(Client::Ins->Config->SupportSNS);
    return std::nullopt;
}

// The template ties the handlers to the player's taps, so none of them runs here.
void SetDialog::InitState() {
    const GameModule& game = *Client::Ins->Game;
    music->SetOn(AudioManager::Ins()->MusicPlayer->Vol() == 0);
    sound->SetOn(AudioManager::Ins()->SfxPlayer->Vol() == 0);
    // Vibration counts as on until the player has stored a choice.
    shock->SetOn(PlayerPrefsAES::GetBool(Defines::SettingVibration, true));
    autoX->SetOn(!game.IsAutoFillX);
    hintX->SetOn(!game.IsHintX);

    ChangeOptinText(*MusicText, music->IsOn());
    ChangeOptinText(*SoundText, sound->IsOn());
    ChangeOptinText(*ShockText, !shock->IsOn());
    ChangeOptinText(*AutoText, autoX->IsOn());
    ChangeOptinText(*HintText, hintX->IsOn());

    if (isGoClose)
        tween::Scale(hintX, PulseScale, PulseSeconds)
            .Loops(Tween::Forever, LoopMode::BackAndForth)
            .Rate(PulseRate);
}

// Takes the state of the feature, not of the toggle, so callers whose toggle is on for a working
// feature must negate it.
void SetDialog::ChangeOptinText(Text& txt, bool isOff) {
    txt.SetText(LocalizedUtil::T(isOff ? LString::UI_SETDIALOG_CLOSE : LString::UI_SETDIALOG_OPEN));
    txt.SetColor(isOff ? OffColor : OnColor);
}

void SetDialog::MusicChoose() {
    ChangeOptinText(*MusicText, music->IsOn());
    // A toggle that is on mutes: the volume is either 0 or 1, and InitState recognises the off
    // state by that 0.
    AudioManager::Ins()->MusicPlayer->SetVol(music->IsOn() ? 0 : 1);
}

void SetDialog::SoundEffectChoose() {
    ChangeOptinText(*SoundText, sound->IsOn());
    AudioManager::Ins()->SfxPlayer->SetVol(sound->IsOn() ? 0 : 1);
}

void SetDialog::ShockChoose() {
    ChangeOptinText(*ShockText, !shock->IsOn());
    PlayerPrefsAES::SetBool(Defines::SettingVibration, shock->IsOn());
    // A short vibration lets the player feel the change, and switching it off stays still.
    if (shock->IsOn()) PlayerModule::Vibration(TestVibrationDuration, TestVibrationAmplitude);
}

void SetDialog::AutoXChoose() {
    ChangeOptinText(*AutoText, autoX->IsOn());
    Client::Ins->Game->IsAutoFillX = !autoX->IsOn();
}

void SetDialog::HintXClick() {
    // Read once, as the label, the game, the callback and the toast all depend on the same state.
    const bool isOff = hintX->IsOn();
    ChangeOptinText(*HintText, isOff);
    Client::Ins->Game->ChangeIsHintX(!isOff);
    // The callback is taken out of the static before it is called, so switching the option off
    // again in this dialog does not repeat it.
    if (isOff && GoCloseCallBack) std::exchange(GoCloseCallBack, nullptr)();
    if (isGameBroad) CommonTip::Show(LocalizedUtil::T(isOff ? "Tips_Hint_Close" : "Tips_Hint_Open"));
}

void SetDialog::OnTutorialBtnClick() {
    GameGuideBoard::Show();
}

}  // namespace tallygrid
