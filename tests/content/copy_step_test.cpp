/*
 * Runs the copy step twice over temporary folders, deleting a source in between, to check that its
 * copy goes while unchanged copies and files from elsewhere stay.
 */
#include "content/copy_step.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace tallygrid::content {
namespace {

namespace fs = std::filesystem;

TEST(CopyStep, RemovesTheCopyOfADeletedSourceAndTouchesNothingElse) {
    const TempFolder content;
    const TempFolder assets;
    WriteFile(content / "templates/UI/Old.xml", "old");
    WriteFile(content / "templates/README.md", "for developers");
    WriteFile(content / "art/Icons/coin.svg", "coin");
    WriteFile(assets / "Data.json", "of another step");
    CopyTemplatesAndArt({content.Path(), assets.Path()});
    ASSERT_EQ(ReadFile(assets / "UI/Old.xml"), "old");
    EXPECT_FALSE(fs::exists(assets / "README.md"));

    // Setting the copy's time back an hour makes a needless second copy visible, since writing the
    // file again would change the time.
    const auto longAgo = fs::last_write_time(assets / "Icons/coin.svg") - std::chrono::hours(1);
    fs::last_write_time(assets / "Icons/coin.svg", longAgo);
    fs::remove(content / "templates/UI/Old.xml");
    CopyTemplatesAndArt({content.Path(), assets.Path()});

    EXPECT_FALSE(fs::exists(assets / "UI/Old.xml"));
    // This file has no source here either, but the step did not make it and so may not remove it.
    EXPECT_TRUE(fs::exists(assets / "Data.json"));
    EXPECT_TRUE(fs::last_write_time(assets / "Icons/coin.svg") == longAgo);
}

}  // namespace
}  // namespace tallygrid::content
