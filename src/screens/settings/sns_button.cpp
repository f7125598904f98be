/*
 * Asks the host to connect a social account on a tap and keeps the success as a saved flag.
 * OnCreate reads that flag to set the button's look the next time the screen is built.
 */
#include "screens/settings/sns_button.h"

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/templates/binder.h"
#include "framework/security/player_prefs_aes.h"
#include "framework/ui/ui_grey.h"
#include "screens/widgets/common_tip.h"

namespace tallygrid {
namespace {

constexpr const char* ConnectedKey = "SNS_STATE";

}  // namespace

void SNSButton::Bind(Binder& bind) {
    bind.Value("snsName", snsName);
}

void SNSButton::OnCreate() {
    snsButton = Object().Require<Button>();
    snsButton->OnClick.Connect(this, &SNSButton::OnBtnClick);
    // The flag goes in negated: a saved connection gives false, the value that also greys the
    // button after a successful reply.
    UIGrey::SetBtnDisableGrey(*snsButton, !PlayerPrefsAES::GetBool(ConnectedKey));
}

// The answer counts even when the dialog has closed before it comes.
void SNSButton::OnBtnClick() {
    if (!Client::Ins) return;
    // Captures the button's Ref and not `this`, since the component may be gone when the reply
    // comes.
    Client::Ins->Native->ConnectSNS(snsName, [button = snsButton](const JObject& reply) {
        // A null reply counts as a failure too, and leaves the flag and the button unchanged.
        if (!reply || !reply["Status"].OptBool()) {
            CommonTip::Show("Connect Failed");
            return;
        }
        if (button) UIGrey::SetBtnDisableGrey(*button, false);
        PlayerPrefsAES::SetBool(ConnectedKey, true);
    });
}

}  // namespace tallygrid
