/*
 * Runs the account screen from opening to close. Show passes its arguments to the overlay, Open
 * fills the fields and picks a panel, and the handlers named in Bind react to the player. Login,
 * registration and card requests go out only after local checks pass. A login or registration
 * reply reaches ReqCallback, which closes the screen or moves on to the card panel. `_isWaiting`
 * keeps these requests from overlapping, and `_loginData` holds the result until DoClose reports
 * it.
 */
#include "client/login/vl_pass_ui.h"

#include <utility>

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/client_screens.h"
#include "client/login/account_checks.h"
#include "client/native/native_module.h"
#include "client/startup/mod_menu.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localization.h"
#include "framework/localization/localized_util.h"
#include "framework/ui/qr_generator.h"

namespace tallygrid {
namespace {

const ClientConfig& Config() {
    return *Client::Ins->Config;
}

// A case-sensitive search anywhere in the type name: "google_tv" counts, "Google" does not.
bool IsInternationalBuild() {
    const std::string& typeName = Config().TypeName;
    return typeName.find("base") != std::string::npos || typeName.find("google") != std::string::npos;
}

void ShowKeyedTip(const char* key) {
    ClientScreens::Ins().ShowTip(LocalizedUtil::T(key));
}

}  // namespace

void VLPassUI::Show(const std::string& veluAppID, LoginCallback onLogin, VLPassUIType type,
                    ScreenCallback onCallBack) {
    // Set here because Open ignores the app ID among its own arguments.
    VLPassLogin::SetAppID(veluAppID);
    ModMenu::Ins()->Overlay({ITEM_NAME}, {veluAppID, std::move(onLogin), type, std::move(onCallBack)});
}

// The strings are independent of the C++ names, so renaming a member or method does not change the
// name that it is bound under.
void VLPassUI::Bind(Binder& bind) {
    bind.Field("goLogin", goLogin);
    bind.Field("goRegister", goRegister);
    bind.Field("goFindPassword", goFindPassword);
    bind.Field("goBindCard", goBindCard);
    bind.Field("goAbout", goAbout);
    bind.Field("goFindPasswordButton", goFindPasswordButton);
    bind.Field("goArgeementTip", goArgeementTip);
    bind.Field("goFeedBackBtn", goFeedBackBtn);
    bind.Field("inpLoginUserName", inpLoginUserName);
    bind.Field("inpLoginPassword", inpLoginPassword);
    bind.Field("inpRegisterUserName", inpRegisterUserName);
    bind.Field("inpRegisterPassword", inpRegisterPassword);
    bind.Field("inpRegisterCheck", inpRegisterCheck);
    bind.Field("inpCardName", inpCardName);
    bind.Field("inpCardID", inpCardID);
    bind.Field("imgQRCode", imgQRCode);
    bind.Field("txtTip", txtTip);
    bind.Field("txtVersion", txtVersion);
    bind.Field("togLoginCheck", togLoginCheck);
    bind.Field("togRegiserCheck", togRegiserCheck);
    bind.Field("goCNs", goCNs);
    bind.Field("goENs", goENs);

    bind.Handler("ShowLogin", &VLPassUI::ShowLogin);
    bind.Handler("ShowRegister", &VLPassUI::ShowRegister);
    bind.Handler("ShowFindPassword", &VLPassUI::ShowFindPassword);
    bind.Handler("DoQuickLogin", &VLPassUI::DoQuickLogin);
    bind.Handler("DoLogin", &VLPassUI::DoLogin);
    bind.Handler("DoRegister", &VLPassUI::DoRegister);
    bind.Handler("DoFindPassword", &VLPassUI::DoFindPassword);
    bind.Handler("DoBindCard", &VLPassUI::DoBindCard);
    bind.Handler("DoFeedBack", &VLPassUI::DoFeedBack);
    bind.Handler("DoTerms", &VLPassUI::DoTerms);
    bind.Handler("DoPrivacy", &VLPassUI::DoPrivacy);
    bind.Handler("DoClose", &VLPassUI::DoClose);
}

void VLPassUI::Open(const std::string&, LoginCallback onLogin, VLPassUIType type, ScreenCallback onCallBack) {
    _onLogin = std::move(onLogin);
    _loginData = nullptr;
    // Runs before Fill and ShowUI, so whatever those two set overrides the callback's changes. The
    // feedback button is touched by neither, which is why HideFeedBackBtn works from here.
    if (onCallBack) onCallBack(*this);
    Fill();
    ShowUI(type);
}

void VLPassUI::OnUIClose() {
    // Tells the caller that there was no login when the screen closes by another way than DoClose.
    // After DoClose the callback is already used up, and this does nothing.
    ReportLogin(nullptr);
}

void VLPassUI::HideFeedBackBtn() {
    goFeedBackBtn->SetActive(false);
}

void VLPassUI::Fill() {
    goFindPasswordButton->SetActive(Config().SupportQRCode && !IsInternationalBuild());
    txtTip->Object().SetActive(Config().TVMode);
    txtTip->SetText(VLPassLogin::LoginTip);

    const bool isSimplifiedChinese = Localization::Language() == LanguageEnum::zh;
    // Exactly one of the two sets is visible; each language other than `zh` gets `goENs`.
    for (const Ref<SceneObject>& part : goCNs) part->SetActive(isSimplifiedChinese);
    for (const Ref<SceneObject>& part : goENs) part->SetActive(!isSimplifiedChinese);

    inpLoginUserName->SetText(VLPassLogin::Username());
    inpLoginPassword->SetText(VLPassLogin::Password());
    txtVersion->SetText("v" + Config().Version);
}

// Activates the one panel that matches and hides the other four. UserAgreement matches none, so it
// hides all five. Both toggles are read again from the stored agreement, so a tick that was not
// stored is lost on a change of panel.
void VLPassUI::ShowUI(VLPassUIType type) {
    togLoginCheck->SetOn(VLPassLogin::UserAgree());
    togRegiserCheck->SetOn(VLPassLogin::UserAgree());
    goLogin->SetActive(type == VLPassUIType::Login);
    goRegister->SetActive(type == VLPassUIType::Register);
    goFindPassword->SetActive(type == VLPassUIType::FindPassword);
    goBindCard->SetActive(type == VLPassUIType::BindCard);
    goAbout->SetActive(type == VLPassUIType::About);
}

void VLPassUI::ShowRegister() {
    ShowUI(VLPassUIType::Register);
    goArgeementTip->SetActive(!IsInternationalBuild());
}

void VLPassUI::ShowFindPassword() {
    ShowUI(VLPassUIType::FindPassword);
    // Encodes the same page that DoFindPassword would otherwise open in the browser, so that
    // another device can open it.
    imgQRCode->SetSprite(QRGenerator::EncodeString(VLPassLogin::FindPassword()));
}

void VLPassUI::DoQuickLogin() {
    if (!_isWaiting) VLPassLogin::QuickLogin(AwaitReply());
}

void VLPassUI::DoLogin() {
    if (_isWaiting) return;
    const std::string username = inpLoginUserName->GetText();
    const std::string password = inpLoginPassword->GetText();
    if (!togLoginCheck->IsOn()) {
        ShowKeyedTip(LString::UI_VLPASSUI_DOCHECK);
    } else if (username.empty() || password.empty()) {
        // With both fields empty, the tip is the one for the user name.
        ShowKeyedTip(username.empty() ? LString::UI_VLPASSUI_DOLOGIN : LString::UI_VLPASSUI_DOLOGIN_1);
        ShowLogin();
    } else {
        VLPassLogin::Login(username, password, AwaitReply());
    }
}

// The order decides which tip the player sees: agreement, then empty fields from top to bottom,
// then format, then the repeat. A password that fails IsPassword is therefore reported before a
// repeat that differs from it.
const char* VLPassUI::RegistrationProblem() const {
    const std::string name = inpRegisterUserName->GetText();
    const std::string password = inpRegisterPassword->GetText();
    const std::string repeated = inpRegisterCheck->GetText();
    if (!togRegiserCheck->IsOn()) return LString::UI_VLPASSUI_DOCHECK;
    if (name.empty()) return LString::UI_VLPASSUI_DOLOGIN;
    if (password.empty()) return LString::UI_VLPASSUI_DOLOGIN_1;
    if (repeated.empty()) return LString::UI_VLPASSUI_DOREGISTER;
    if (!account_checks::IsAccountName(name)) return LString::UI_VLPASSUI_DOREGISTER_1;
    if (!account_checks::IsPassword(password)) return LString::UI_VLPASSUI_DOREGISTER_2;
    if (password != repeated) return LString::UI_VLPASSUI_DOREGISTER_3;
    return nullptr;
}

void VLPassUI::DoRegister() {
    if (_isWaiting) return;
    if (const char* problem = RegistrationProblem()) {
        ShowKeyedTip(problem);
    } else {
        VLPassLogin::Register(inpRegisterUserName->GetText(), inpRegisterPassword->GetText(), AwaitReply());
    }
}

// Marks the screen as waiting at once, so call it only as the argument of a request that is really
// going out. Otherwise nothing ends the wait.
LoginCallback VLPassUI::AwaitReply() {
    _isWaiting = true;
    ClientScreens::Ins().ShowWaiting();
    return [screen = Ref(this)](const JObject& loginData) {
        // Comes before the test of `screen`, so the indicator disappears even if the screen has
        // gone in the meantime.
        ClientScreens::Ins().HideWaiting();
        VLPassLogin::SetUserAgree(true);
        if (screen) screen->ReqCallback(loginData);
    };
}

void VLPassUI::ReqCallback(const JObject& loginData) {
    _isWaiting = false;
    // An empty reply leaves the current panel and its texts in place for another try.
    if (!loginData) return;
    // Must be stored before the branch, because DoClose reports this field.
    _loginData = loginData;
    if (VLPassLogin::isBindCard) {
        DoClose();
    } else {
        ShowUI(VLPassUIType::BindCard);
    }
}

// Returns finished texts, not localization keys, so they go to ShowTip directly and not through
// ShowKeyedTip. As string literals they outlive this call.
const char* VLPassUI::CardProblem() const {
    const std::string holder = inpCardName->GetText();
    const std::string number = inpCardID->GetText();
    if (holder.empty()) return "请输入姓名";
    if (!account_checks::IsCardHolder(holder)) return "您输入的姓名不正确";
    if (number.empty()) return "请输入身份证号";
    if (!account_checks::IsCardNumber(number)) return "您输入的身份证号不正确";
    return nullptr;
}

void VLPassUI::DoBindCard() {
    if (_isWaiting) return;
    if (const char* problem = CardProblem()) {
        ClientScreens::Ins().ShowTip(problem);
        return;
    }
    _isWaiting = true;
    VLPassLogin::BindCard(inpCardName->GetText(), inpCardID->GetText(),
                          WhileAlive(this, [this](bool isBound) {
                              _isWaiting = false;
                              if (!isBound) return;
                              ClientScreens::Ins().ShowTip("实名注册成功");
                              // Reports the login that led to this panel. If the screen was opened
                              // straight at the card panel and no login followed, that is null.
                              DoClose();
                          }));
}

void VLPassUI::DoFindPassword() {
    const std::string page = VLPassLogin::FindPassword();
    // An empty page takes the other branch even in TV mode, since there would be nothing to
    // encode.
    if (Config().TVMode && !page.empty()) {
        ShowFindPassword();
    } else {
        VLPassLogin::OpenInBrowser(page);
    }
}

void VLPassUI::DoFeedBack() {
    Client::Ins->Native->OpenNativeView(Config().FeedbackURL);
}

void VLPassUI::DoTerms() {
    Client::Ins->Native->OpenNativeView(VLPassLogin::TERMS_URL());
}

void VLPassUI::DoPrivacy() {
    Client::Ins->Native->OpenNativeView(VLPassLogin::PRIVACY_URL());
}

void VLPassUI::DoClose() {
    // Must precede Close: if closing reached OnUIClose first, the caller would hear null and the
    // login data would be lost.
    ReportLogin(_loginData);
    ModMenu::Ins()->Close(ModMenu::Ins()->GroupOf(Object()), true);
}

void VLPassUI::ReportLogin(const JObject& loginData) {
    // Empties `_onLogin` before calling it, so a second report, even one made from inside the
    // callback, finds nothing to call.
    if (const LoginCallback onLogin = std::exchange(_onLogin, nullptr)) onLogin(loginData);
}

}  // namespace tallygrid
