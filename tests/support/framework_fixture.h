#pragma once

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/web_request.h"
#include "framework/framework_components.h"
#include "framework/localization/localization.h"
#include "framework/localization/localized_dict.h"
#include "framework/messaging/messenger.h"
#include "framework/resources/override_file.h"
#include "framework/resources/res_manager.h"
#include "support/scene_fixture.h"

namespace tallygrid {

// A scene with the framework's components and key assets, no language, no texts and an empty message hub.
class FrameworkFixture : public SceneFixture {
protected:
    FrameworkFixture() {
        RegisterFrameworkComponents();
        WriteAsset("AESKey.json", R"({"Key": "0123456789abcdef", "IV": "fedcba9876543210"})");
        WriteAsset("DESKey.json", R"({"Key": "8bytekey", "IV": "8byte-iv"})");
        Localization::Init(LanguageEnum::unkonwn);
        LocalizedDict::Ins().UnLoad();
        Messenger::Reset();
    }

    // Puts a file into the download folder, and has the folder listed again.
    void WriteDownload(const std::string& name, std::string_view bytes) {
        files::Replace(ResManager::FullDownloadDir() / name, bytes);
        ResManager::Ins().ReadDownloadDir();
    }

    // The same for the override of an asset's file, such as "UI/Sample.xml".
    void WriteOverride(const std::filesystem::path& file, std::string bytes) {
        const std::string path = file.parent_path() / file.stem();
        WriteDownload(OverrideFile::NameFor(path), OverrideFile{file.filename(), std::move(bytes)}.Pack());
    }

    // Runs frames until every request, and every request that those lead to, has been answered.
    void RunUntilAnswered() {
        constexpr float PatienceSeconds = 20;
        constexpr int MostRounds = 100;
        for (int round = 0; round < MostRounds; ++round) {
            WebRequest::WaitForAll(PatienceSeconds);
            RunFrames();
            if (!WebRequest::AnyInFlight()) return;
        }
        ADD_FAILURE() << "The requests do not end";
    }

    // The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(Log.Errors, {}); }
};

}  // namespace tallygrid
