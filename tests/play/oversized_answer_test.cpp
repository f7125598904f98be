#include "engine/platform/files.h"
#include "play/play_fixture.h"
#include "support/loopback_server.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* UploadPath = "/api/report/upload";
const std::string Piece(std::size_t{64} << 10, ' ');

// A game service that answers the log upload with more than the game may hold: a body without end, or one
// that announces 300 MB.
class OversizedUploadAnswer : public PlayFixture, public testing::WithParamInterface<LoopbackServer::Pour> {
protected:
    OversizedUploadAnswer() { Options.Services.Game = Service.Url(); }

    // The types of the entries that wait in the log files to be uploaded.
    std::vector<std::string> WaitingEntries() const {
        std::vector<std::string> types;
        for (const auto& file : std::filesystem::directory_iterator(DataFolder / "tarvo/event")) {
            for (const JToken& entry : JArray::Parse(files::Read(file.path()))) {
                types.push_back(entry["type"].AsString());
            }
        }
        return types;
    }

    LoopbackServer Service;
};

TEST_P(OversizedUploadAnswer, FailsTheUploadAndKeepsItsEntriesForTheNext) {
    Service.Answer(UploadPath, GetParam());
    LaunchAtHome();
    Wait(2);
    EXPECT_THAT(Game().TakeLog().Errors,
                ElementsAre("[TarvoCenter] Report failed: The answer is larger than 1048576 bytes"));
    EXPECT_TRUE(IsOpen("UI/MainBoard"));
    EXPECT_THAT(WaitingEntries(), Contains("open"));

    Service.Answer(UploadPath, "{}");
    Wait(7);
    EXPECT_THAT(Service.Requests(UploadPath), SizeIs(2));
    EXPECT_THAT(WaitingEntries(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, OversizedUploadAnswer,
                         testing::Values(LoopbackServer::Pour{.Piece = Piece},
                                         LoopbackServer::Pour{.Piece = Piece, .Pieces = 300 * 16}),
                         [](const auto& answer) { return answer.param.Pieces == 0 ? "Endless" : "Of300MB"; });

}  // namespace
}  // namespace tallygrid
