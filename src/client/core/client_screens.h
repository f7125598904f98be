#pragma once

#include <memory>
#include <string>

namespace tallygrid {

// The screens that the client and its modules open without knowing them. The application fills this in;
// until it does, every call does nothing.
class ClientScreens {
public:
    static ClientScreens& Ins();
    // Null returns to doing nothing.
    static void Set(std::shared_ptr<ClientScreens> screens);

    virtual ~ClientScreens() = default;

    virtual void ShowHome() {}
    // A short notice that fades by itself.
    virtual void ShowTip(const std::string& /*text*/) {}
    // The same, for a few lines that the player should have time to read.
    virtual void ShowNotice(const std::string& /*text*/) {}
    // The busy indicator.
    virtual void ShowWaiting() {}
    virtual void HideWaiting() {}
    virtual void ShowQRCode(const std::string& /*url*/) {}
};

}  // namespace tallygrid
