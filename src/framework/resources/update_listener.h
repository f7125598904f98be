#pragma once

#include <string>

namespace tallygrid {

// Hears each step of `UpdateManager`, and decides what the player sees and whether the update goes on.
class IUpdateListener {
public:
    // The game is up to date and its patches are sound.
    virtual void OnPassUpdate() = 0;
    virtual void OnFindMainUpdate(const std::string& info) = 0;
    virtual void OnFindPatchUpdate(const std::string& info, float size) = 0;
    virtual void OnPatchDownloadProgress(const std::string& /*patchName*/, float /*currentProgress*/,
                                         int /*currentPatch*/, int /*totalPatch*/) {}
    virtual void OnPatchDownloadFail(const std::string& /*error*/) {}
    virtual void OnPatchDownloadFinish() {}
    virtual void OnVerifyStart() {}
    virtual void OnVerifyFail() {}
    virtual void OnVerifySuccess() {}
    // The check itself failed.
    virtual void OnError(const std::string& error) = 0;

protected:
    ~IUpdateListener() = default;
};

}  // namespace tallygrid
