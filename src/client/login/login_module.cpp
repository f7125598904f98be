#include "client/login/login_module.h"

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/defines.h"
#include "client/login/vl_pass_ui.h"
#include "client/native/native_module.h"

namespace tallygrid {

void LoginModule::Init(const JsonLiteDB&, const JObject&, Action cb) {
    Client::Ins->Native->RegisterEvent(Defines::LogoutEvent, this, &LoginModule::DoLogout);

    ClientConfig& config = *Client::Ins->Config;
    if (!config.UseVelu) config.UseVelu = !VLPassLogin::Username().empty();
    if (!config.UseVelu) {
        cb();
        return;
    }
    VLPassLogin::SetAppID(config.VeluAppID);
    VLPassLogin::AutoLogin(WhileAlive(this, [this, cb](const JObject& data) { FinishAutoLogin(data, cb); }));
}

void LoginModule::FinishAutoLogin(const JObject& loginData, const Action& cb) {
    LoginData = loginData;
    cb();
    if (LoginData && !VLPassLogin::isBindCard) {
        VLPassUI::Show(Client::Ins->Config->VeluAppID, {}, VLPassUIType::BindCard);
    }
}

void LoginModule::Login(bool isAuto, LoginCallback cb) {
    const Client& client = *Client::Ins;
    if (client.Config->UseVelu) {
        VLPassUI::Show(client.Config->VeluAppID, std::move(cb), VLPassUIType::Login);
    } else {
        client.Native->Login({{"autoVisitor", isAuto}, {"deviceid", client.Native->GetDeviceID()}},
                             std::move(cb));
    }
}

void LoginModule::Logout() {
    Client::Ins->Native->Logout();
}

void LoginModule::OpenUserCenter() {
    const Client& client = *Client::Ins;
    if (client.Config->UseVelu) {
        VLPassLogin::SetAppID(client.Config->VeluAppID);
        VLPassLogin::OpenUserCenter();
    } else {
        client.Native->OpenUserCenter();
    }
}

}  // namespace tallygrid
