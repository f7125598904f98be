#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/resources/patch_index.h"
#include "framework/resources/update_listener.h"
#include "framework/util/singleton.h"

namespace tallygrid {

class WebRequest;

enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

// Keeps the download folder in step with the update service. It asks the service what is new and tells a
// listener, which decides whether to go on. While updating is off it does nothing.
class UpdateManager : public AutoSingleton<UpdateManager> {
public:
    static constexpr const char* ObjectName = "UpdateManager(AUTO)";

    // Reads the local index, and discards all patches that were made for another version of the game.
    void Init(int versionCode, bool enable);

    bool IsUpdatingOn() const { return _localIndex.has_value(); }

    // The patch level, or -1 while updating is off.
    int PatchVersionCode() const;

    // The listener is also a `Tracked`, and hears nothing once it is gone.
    template <class Listener>
    void CheckUpdate(const std::string& url, const JObject& customData, Listener* listener) {
        if (!IsUpdatingOn()) return;
        _checkUpdateUrl = url;
        _customData = customData;
        _listener = listener;
        _listenerLife = listener;
        SendCheck();
    }

    // Opens the address of the full package that the last check found.
    void GoToMainUpdate();

    // Fetches the patches that the last check found, one after another, and then checks again.
    void GotoPatchUpdate();

private:
    // One run of downloads. It has its own copy of the service's index, which a new check would replace.
    struct Download {
        PatchIndex Index;
        int Position = 0;

        const PatchList::value_type& Current() const { return Index.Patches[Position]; }
    };

    template <class... Parameters, class... Values>
    void Tell(void (IUpdateListener::*notice)(Parameters...), const Values&... values) {
        if (_listenerLife) (_listener->*notice)(values...);
    }

    void SendCheck();
    void OnCheckReply(const std::string& error, const WebRequest& request);
    void Verify();

    void ApplyPatches(const std::shared_ptr<Download>& download);
    void Fetch(const std::shared_ptr<Download>& download);
    void TellProgress(const PatchList& patches, int position, float progress);
    // Notes the patches of the run from `first` up to the current position as applied, in one write.
    void Record(const Download& download, int first);
    void FinishDownload(const Download& download);
    // Runs a step of a download. False when it threw, which the listener then hears as the download's
    // failure.
    bool Attempt(const std::function<void()>& step);

    int _versionCode = 0;
    std::string _checkUpdateUrl;
    JObject _customData;
    IUpdateListener* _listener = nullptr;
    Owner _listenerLife;

    UpdateType _updateType = UpdateType::NoUpdate;
    MainPakIndex _mainPakIndex;
    std::optional<PatchIndex> _serverIndex;
    std::optional<PatchIndex> _localIndex;
};

}  // namespace tallygrid
