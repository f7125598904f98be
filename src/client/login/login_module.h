#pragma once

#include "client/core/base_module.h"
#include "client/login/vl_pass_login.h"
#include "engine/core/ref.h"

namespace tallygrid {

// Holds the player's login data for the run. It is the host's, unless the configuration asks for the account
// service or an account name is stored: then start-up waits for the automatic login, whose result replaces
// it.
class LoginModule : public BaseModule, public Tracked {
public:
    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;

    // Logs in on demand, through the account screen or the host.
    void Login(bool isAuto, LoginCallback cb);
    void Logout();
    void OpenUserCenter();

    // An empty handle when there is none.
    JObject LoginData = nullptr;

private:
    // The host's logout changes nothing: no progress belongs to an account.
    void DoLogout(const JObject&) {}
    void FinishAutoLogin(const JObject& loginData, const Action& cb);
};

}  // namespace tallygrid
