#include "engine/platform/files.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "support/temp_folder.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, WritesIntoNewFoldersAndReadsBack) {
    const TempFolder folder;
    const auto file = folder / "a/b/file";
    const std::string bytes(200'000, '\0');
    EXPECT_FALSE(files::ReadIfExists(file));
    EXPECT_THAT([&] { files::Read(file); }, ThrowsMessage<FileError>(HasSubstr(file.string())));

    files::Replace(file, bytes);
    files::Append(file, "end");
    EXPECT_EQ(files::Read(file), bytes + "end");
    EXPECT_THROW(files::ReadIfExists(folder / "a"), FileError);
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    const TempFolder folder;
    files::Replace(folder / "file", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{.rlim_cur = 10, .rlim_max = usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(files::Replace(folder / "file", std::string(100, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(files::Read(folder / "file"), "old");
    EXPECT_THAT(files::List(folder.Path()), ElementsAre(folder / "file"));
}

}  // namespace
}  // namespace tallygrid
