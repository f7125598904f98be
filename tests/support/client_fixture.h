#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/core/client.h"
#include "client/core/client_screens.h"
#include "support/framework_fixture.h"
#include "support/recording_host.h"
#include "support/small_tables.h"

namespace tallygrid {

class RecordingScreens : public ClientScreens {
public:
    void ShowHome() override { ++HomeCount; }
    void ShowTip(const std::string& text) override { Tips.push_back(text); }
    void ShowWaiting() override { IsWaiting = true; }
    void HideWaiting() override { IsWaiting = false; }
    void ShowQRCode(const std::string& url) override { QRCodes.push_back(url); }

    int HomeCount = 0;
    std::vector<std::string> Tips;
    bool IsWaiting = false;
    std::vector<std::string> QRCodes;
};

// A real client in English, between a recording host and recording screens, with no outside service. Set the
// members, the host and `ServiceAddresses` first, then start it. The text of a key is the key itself when it
// was named to `AddTexts`.
class ClientFixture : public FrameworkFixture {
protected:
    ClientFixture();
    ~ClientFixture() override;

    // Writes the assets that the members describe. `StartClient` does so by itself.
    void WriteClientAssets();
    // Makes the client and `Utility`, and runs frames until start-up is over or waits for something.
    Client& StartClient();
    // As a closed window would.
    void QuitGame();
    // Quits, and starts anew on the same data folder.
    Client& Relaunch();

    void AddTexts(const std::vector<std::string>& keys);
    // Waits for the requests in flight, and runs the frames that deliver their answers.
    void AwaitWebReplies();

    void WriteSave(std::string_view text);
    // The save file as it is on disk; an empty handle when there is none.
    JObject ReadSave() const;

    // All of the game's by default.
    Client::ModuleList Modules;
    // The assets "Data", "OfflineIAP" (left out for an empty handle) and "ClientConfig".
    JObject Tables = SmallTables();
    JArray Products;
    JObject Settings{{"VersionCode", 110}, {"TarvoAppID", "test-app"}};

    const std::shared_ptr<RecordingHost> Host = std::make_shared<RecordingHost>();
    const std::shared_ptr<RecordingScreens> Screens = std::make_shared<RecordingScreens>();
};

// The bridge, events, adverts, analytics, notifications and the word filter: the modules that need no tables.
void AddServiceModules(Client& client);

// A client with those modules alone.
class ServiceFixture : public ClientFixture {
protected:
    ServiceFixture() { Modules = AddServiceModules; }
};

}  // namespace tallygrid
