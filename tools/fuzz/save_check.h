#pragma once

#include <string>
#include <string_view>

#include <fmt/ranges.h>

#include "client/core/cache_file.h"
#include "engine/platform/files.h"
#include "support/game_fixture.h"

namespace tallygrid::fuzz {

// The game's modules, on the small tables of the rules' tests, start from any save file. One that cannot be
// used, or only in part, gives a clear error and is kept aside byte for byte; none is lost.
class SaveLoading : public GameFixture {
public:
    void TestBody() override {}

    // Gives what went wrong, or nothing.
    std::string CheckSave(std::string_view save) {
        for (const std::filesystem::path& file : files::List(DataFolder.Path())) files::Remove(file);
        WriteSave(save);
        StartClient();
        RunFrames(2);
        const bool isStarted = Client::IsInited();
        QuitGame();

        const std::vector<std::string> errors = TakeErrors();
        const std::optional<std::string> setAside = CacheFile::Read("SaveData.damaged-1");
        std::string problem;
        if (setAside && *setAside != save) {
            problem = "the save was not set aside as it was";
        } else if (!isStarted) {
            problem = "the game did not start";
        }
        return problem.empty() ? "" : fmt::format("{}, after:\n{}", problem, fmt::join(errors, "\n"));
    }
};

}  // namespace tallygrid::fuzz
