#pragma once

#include <deque>
#include <string>
#include <vector>

#include "client/native/host_application.h"
#include "host/host_reply.h"

namespace tallygrid {

class HostScreen;

// The desktop's stand-in for the phone's host application. It serves every function of the bridge and answers
// each callback once. Adverts and purchases are simulated by panels above the game: nothing is fetched, and
// no money moves. What a desktop cannot do is accepted, and answered as not done.
class DesktopHost : public HostApplication, public Tracked {
public:
    struct RecordedCall {
        std::string Name;
        JArray Args;

        JObject ToJson() const { return {{"name", Name}, {"args", Args}}; }
    };

    // `config` is what the game gets as the host's layer of its configuration.
    explicit DesktopHost(JObject config = {});

    void SetCallback(HostReceiver receiver) override;
    JToken Call(HostFunction function, const JArray& args) override;

    // The calls since this was last asked, oldest first. Only the latest few thousand are kept.
    std::vector<RecordedCall> TakeCalls();

private:
    void Record(HostFunction function, const JArray& args);
    void Perform(HostFunction function, const JArray& args);
    HostReply ReplyTo(const JToken& callbackNumber) const { return {_receiver, callbackNumber.AsInt()}; }
    HostScreen& Screen();

    void ShowFullScreenAdvert(const std::string& panel, const HostReply& start, const HostReply& finish);
    void ShowBanner(const HostReply& start, const HostReply& finish, bool isTop);
    void HideBanner();
    void AskToPay(const JObject& order, const HostReply& reply);
    void AskToQuit();
    void CopyForSharing(const std::string& text, const std::string& url);
    void OpenPage(const std::string& url);

    JObject _config;
    HostReceiver _receiver;
    std::deque<RecordedCall> _calls;
    std::vector<HostReply> _bannerFinishes;
    Ref<HostScreen> _screen;
};

}  // namespace tallygrid
