#pragma once

#include <functional>

#include "engine/graphics/text.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

// Offers or announces the starter crosses, on the way into a level. Its opener sets the three actions right
// after `Show`. Each runs at most once, and may be empty.
class HintDialog : public SingleUiBehaviour<HintDialog> {
public:
    using Action = std::function<void()>;

    enum Mode { OfferOff, OfferOn, Notice };

    static void Show(int index);

    // Runs last, whatever the player chose.
    Action callBack;
    // The player has switched the option on, or has followed the offer into the settings.
    Action guideCallBack;
    // The player has switched the option off in the settings.
    Action guideBack;

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    void CommonCloseClick();
    void GoCloseClick();
    void GoOpenClick();
    void KnowClick();

    Ref<SceneObject> hintClose;
    Ref<SceneObject> hintOpen;
    Ref<SceneObject> btn_Know;
    Ref<Text> Txt_Hint_Info;
    Ref<SceneObject> Txt_Hint_Msg;
};

}  // namespace tallygrid
