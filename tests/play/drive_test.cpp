/*
 * Sends text commands through Execute to a launched game and checks the JSON answers together with
 * their effects on the clock, a screenshot and the save.
 */
#include "client/core/client.h"
#include "drive/commands.h"
#include "engine/platform/files.h"
#include "engine/platform/wall_clock.h"
#include "play/play_fixture.h"

namespace tallygrid {
namespace {

using Drive = PlayFixture;

TEST_F(Drive, RefusesBadCommandsAndGoesOn) {
    Launch();
    for (const char* line :
         {"", "jump", "wait", "wait -1", "wait nan", "wait 1 2", "down 3 1 1", "up", "tap Nothing",
          "key Nokey", "network maybe", "pointer pen", "shot /dev/null/frame.png"}) {
        const JObject answer = Execute(Game(), line);
        EXPECT_FALSE(answer["ok"].AsBool()) << line;
        EXPECT_NE(answer["error"].AsString(), "") << line;
    }
    // One game takes all the bad lines in turn, so a refusal must leave it running for the next.
    EXPECT_TRUE(Client::IsInited());
}

TEST_F(Drive, MovesTheClockOnlyWhenTold) {
    Launch();
    EXPECT_EQ(wall_clock::UnixSeconds(), Options.Now);
    Execute(Game(), "wait 3");
    Execute(Game(), "clock -100");
    // Waiting adds 3 seconds and the clock command takes away 100, which leaves 97 less than at
    // launch.
    EXPECT_EQ(wall_clock::UnixSeconds(), Options.Now - 97);
}

TEST_F(Drive, ShootsTheWindowAndSavesOnQuit) {
    // Set before Launch, so that the frame has a known size to match.
    Options.Size = {300, 200};
    Launch();
    Execute(Game(), "shot " + (DataFolder / "frame.png").string());
    const Bitmap frame = Bitmap::Decode(files::Read(DataFolder / "frame.png"));
    EXPECT_EQ(frame.Width, 300);
    EXPECT_EQ(frame.Height, 200);

    EXPECT_EQ(Execute(Game(), "quit").ToString(), R"({"ok":true})");
    EXPECT_TRUE(SaveFile()["ModGame"].IsObject());
}

}  // namespace
}  // namespace tallygrid
