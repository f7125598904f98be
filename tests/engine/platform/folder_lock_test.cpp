#include "engine/platform/folder_lock.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "support/folder_listing.h"
#include "support/log_capture.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Within one process as between two, so that a game started again after the last has ended finds its folder
// free.
TEST(FolderLock, KeepsASecondOffTheFolderUntilTheFirstEnds) {
    const TempFolder data;
    LogCapture log;
    std::optional<FolderLock> first(std::in_place, data / "new");
    EXPECT_THAT([&] { FolderLock second(data / "new"); },
                testing::ThrowsMessage<FolderInUse>(HasSubstr((data / "new").string())));
    FolderLock elsewhere(data.Path());
    first.reset();
    FolderLock third(data / "new");
    EXPECT_THAT(log.Warnings, IsEmpty());
}

TEST(FolderLock, WarnsWhereNoneCanBeTaken) {
    const TempFolder data;
    LogCapture log;
    {
        const ReadOnlyFolder readOnly(data.Path());
        FolderLock lock(data.Path());
    }
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("cannot be locked")));
    EXPECT_FALSE(std::filesystem::exists(data / "Lock"));
}

// Like the game's other files, the lock is taken through no link, and of nothing in the way.
TEST(FolderLock, IsTakenOfAFileOfItsOwn) {
    const TempFolder data;
    const TempFolder outside;
    device::SetDataFolder(data.Path());
    LogCapture log;
    std::filesystem::create_symlink(outside / "file", data / "Lock");
    { FolderLock lock(data.Path()); }
    std::filesystem::remove(data / "Lock");
    std::filesystem::create_directory(data / "Lock");
    { FolderLock lock(data.Path()); }
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("was a link")));
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("kept as " + (data / "Lock.damaged-1").string())));
    EXPECT_TRUE(IsOwnFile(data.Path(), "Lock"));
    EXPECT_THAT(ListingOf(outside.Path()), IsEmpty());
    device::Reset();
}

}  // namespace
}  // namespace tallygrid
