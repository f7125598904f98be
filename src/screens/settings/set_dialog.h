#pragma once

#include <functional>

#include "framework/ui/ui_behaviour.h"
#include "screens/widgets/show_by_func.h"

namespace tallygrid {

class Text;
class Toggle;

// The settings: music, sounds, vibration, auto-cross and the hint-cross option, and the way to the tutorial.
// The vibration's toggle is on while that works; every other toggle is on while its feature is off.
class SetDialog : public UIBehaviour, public NamedMethods {
public:
    // With `isGameBroad` a toast explains a change of the hint-cross option; with `isGoClose` its switch
    // pulses.
    static void Show(bool isGameBroad, bool isGoClose);

    // Both are for the open dialog alone, and run at most once: the first when it has closed, the second when
    // the player switches the hint-cross option off.
    static inline std::function<void()> callBack;
    static inline std::function<void()> GoCloseCallBack;

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIClose() override;
    std::optional<std::any> CallMethod(std::string_view name) override;

private:
    void InitState();
    static void ChangeOptinText(Text& txt, bool isOff);

    void MusicChoose();
    void SoundEffectChoose();
    void ShockChoose();
    void AutoXChoose();
    void HintXClick();
    void OnTutorialBtnClick();

    Ref<Toggle> music;
    Ref<Toggle> sound;
    Ref<Toggle> shock;
    Ref<Toggle> autoX;
    Ref<Toggle> hintX;
    Ref<Text> MusicText;
    Ref<Text> SoundText;
    Ref<Text> ShockText;
    Ref<Text> AutoText;
    Ref<Text> HintText;
    bool isGameBroad = false;
    bool isGoClose = false;
};

}  // namespace tallygrid
