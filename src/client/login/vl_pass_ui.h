#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/login/vl_pass_login.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class Image;
class InputField;
class Text;
class Toggle;

enum class VLPassUIType { UserAgreement, Login, Register, FindPassword, BindCard, About };

// The account screen: one panel at a time for login, registration, password reset, binding an identity card,
// or the service's documents. It checks what was typed, and leaves the rest to `VLPassLogin`.
class VLPassUI : public UIBehaviour {
public:
    using ScreenCallback = std::function<void(VLPassUI& screen)>;

    static constexpr const char* ITEM_NAME = "UI/VLPass";

    // `onLogin` is called once, when the screen closes, and `onCallBack` as it opens. Either may be empty.
    static void Show(const std::string& veluAppID, LoginCallback onLogin, VLPassUIType type,
                     ScreenCallback onCallBack = {});

    void Bind(Binder& bind) override;
    void OnUIShowArgs(const Args& args) override { args.Apply(this, &VLPassUI::Open); }
    void OnUIClose() override;

    void HideFeedBackBtn();

private:
    void Open(const std::string& veluAppID, LoginCallback onLogin, VLPassUIType type,
              ScreenCallback onCallBack);
    void Fill();
    void ShowUI(VLPassUIType type);
    void ShowLogin() { ShowUI(VLPassUIType::Login); }
    void ShowRegister();
    void ShowFindPassword();

    void DoQuickLogin();
    void DoLogin();
    void DoRegister();
    void DoFindPassword();
    void DoBindCard();
    void DoFeedBack();
    void DoTerms();
    void DoPrivacy();
    void DoClose();

    // The key of the tip for the first thing that is wrong, or null.
    const char* RegistrationProblem() const;
    // The tip itself, or null.
    const char* CardProblem() const;

    // Shows the waiting indicator, and gives the callback that ends the wait.
    LoginCallback AwaitReply();
    void ReqCallback(const JObject& loginData);
    void ReportLogin(const JObject& loginData);

    Ref<SceneObject> goLogin, goRegister, goFindPassword, goBindCard, goAbout;
    Ref<SceneObject> goFindPasswordButton, goArgeementTip, goFeedBackBtn;
    Ref<InputField> inpLoginUserName, inpLoginPassword;
    Ref<InputField> inpRegisterUserName, inpRegisterPassword, inpRegisterCheck;
    Ref<InputField> inpCardName, inpCardID;
    Ref<Image> imgQRCode;
    Ref<Text> txtTip, txtVersion;
    Ref<Toggle> togLoginCheck, togRegiserCheck;
    std::vector<Ref<SceneObject>> goCNs, goENs;

    LoginCallback _onLogin;
    JObject _loginData = nullptr;
    // Return in a field would otherwise send a second request.
    bool _isWaiting = false;
};

}  // namespace tallygrid
