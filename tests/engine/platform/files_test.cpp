#include "engine/platform/files.h"

#include <csignal>
#include <functional>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/platform/device.h"
#include "support/folder_listing.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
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

// A data folder beside one outside it, which holds "file" and "folder/file" and is never to change.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() {
        files::Replace(Outside / "file", "outside");
        files::Replace(Outside / "folder/file", "outside");
        device::SetDataFolder(Data.Path());
    }

    TempFolder Data;
    TempFolder Outside;
    LogCapture Log;
};

// What a killed run, another program or a hand may have left in the data folder where the game writes.
struct Leftover {
    const char* Name;
    // Given the data folder and the one outside.
    std::function<void(const std::filesystem::path&, const std::filesystem::path&)> Make;
    // The file that is then written, below the data folder.
    const char* Written;
    // Where a leftover that is no link is kept afterwards, with the bytes "mine" that it held; empty for a
    // link.
    const char* KeptAs;
};

class LeftoverFile : public DataFolderTest, public testing::WithParamInterface<Leftover> {
public:
    using Maker = decltype(Leftover::Make);

    // A link in the data folder to a place in the folder outside.
    static Maker Link(const char* name, const char* target) {
        return [=](const std::filesystem::path& data, const std::filesystem::path& outside) {
            std::filesystem::create_directories((data / name).parent_path());
            std::filesystem::create_symlink(outside / target, data / name);
        };
    }
    static Maker Folder(const char* name) {
        return
            [=](const std::filesystem::path& data, auto&) { files::Replace(data / name / "file", "mine"); };
    }
    static Maker File(const char* name) {
        return [=](const std::filesystem::path& data, auto&) { files::Replace(data / name, "mine"); };
    }
};

// The leftover is replaced, and nothing outside the data folder changes.
TEST_P(LeftoverFile, IsReplacedAndNeverWrittenThrough) {
    const Leftover& leftover = GetParam();
    leftover.Make(Data.Path(), Outside.Path());
    const auto outside = ListingOf(Outside.Path());

    files::Replace(Data / leftover.Written, "new");
    files::ReplaceQuickly(Data / leftover.Written, "newer");
    EXPECT_EQ(ListingOf(Outside.Path()), outside);
    EXPECT_TRUE(IsOwnFile(Data.Path(), leftover.Written));
    EXPECT_EQ(files::Read(Data / leftover.Written), "newer");
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status(Data / leftover.Written += ".partial")));
    if (*leftover.KeptAs) {
        const std::filesystem::path kept = Data / leftover.KeptAs;
        EXPECT_EQ(files::Read(std::filesystem::is_directory(kept) ? kept / "file" : kept), "mine");
        EXPECT_THAT(Log.Errors, ElementsAre(HasSubstr("kept as " + kept.string())));
    } else {
        EXPECT_THAT(Log.Errors, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Of, LeftoverFile,
    testing::Values(
        Leftover{"ADraftLinkedToAFile", LeftoverFile::Link("SaveData.partial", "file"), "SaveData", ""},
        Leftover{"ADraftLinkedToAFolder", LeftoverFile::Link("SaveData.partial", "folder"), "SaveData", ""},
        Leftover{"ADanglingDraft", LeftoverFile::Link("SaveData.partial", "missing"), "SaveData", ""},
        Leftover{"ADraftThatIsAFolder", LeftoverFile::Folder("SaveData.partial"), "SaveData",
                 "SaveData.partial.damaged-1"},
        Leftover{"AFileLinkedAway", LeftoverFile::Link("Preferences", "file"), "Preferences", ""},
        Leftover{"AFolderWhereTheFileGoes", LeftoverFile::Folder("Preferences"), "Preferences",
                 "Preferences.damaged-1"},
        Leftover{"AFolderLinkedAway", LeftoverFile::Link("Update", "folder"), "Update/file", ""},
        Leftover{"ADanglingFolder", LeftoverFile::Link("tarvo", "missing"), "tarvo/session", ""},
        Leftover{"AFolderFurtherDownLinkedAway", LeftoverFile::Link("tarvo/event", "folder"), "tarvo/event/1",
                 ""},
        Leftover{"AFileWhereAFolderGoes", LeftoverFile::File("ADImages"), "ADImages/7/1",
                 "ADImages.damaged-1"}),
    [](const testing::TestParamInfo<Leftover>& leftover) { return leftover.param.Name; });

// What is appended to is a file of its own; another name for its bytes is not.
TEST_F(DataFolderTest, AppendingNeverWritesThroughALinkOrAnotherName) {
    std::filesystem::create_symlink(Outside / "file", Data / "linked");
    std::filesystem::create_hard_link(Outside / "file", Data / "shared");
    const auto outside = ListingOf(Outside.Path());

    files::Append(Data / "linked", "+");
    files::Append(Data / "shared", "+");
    files::Append(Data / "shared", "+");
    EXPECT_EQ(files::Read(Data / "linked"), "+");
    EXPECT_EQ(files::Read(Data / "shared"), "outside++");
    EXPECT_EQ(ListingOf(Outside.Path()), outside);
    EXPECT_TRUE(IsOwnFile(Data.Path(), "linked"));
    EXPECT_TRUE(IsOwnFile(Data.Path(), "shared"));
}

// A file in a folder that is a link is not the game's to delete, nor is what a link leads to.
TEST_F(DataFolderTest, RemovingReachesNothingOutside) {
    std::filesystem::create_symlink(Outside / "folder", Data / "Update");
    std::filesystem::create_symlink(Outside / "file", Data / "SaveData");
    const auto outside = ListingOf(Outside.Path());

    files::Remove(Data / "Update/file");
    files::Remove(Data / "SaveData");
    EXPECT_EQ(ListingOf(Outside.Path()), outside);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Data / "SaveData")));
}

// A FIFO would hold the game up until something wrote to it, and neither it nor a socket holds a file.
TEST_F(DataFolderTest, OnlyARegularFileIsReadAndAnythingElseBelowTheDataFolderIsKeptAside) {
    ASSERT_EQ(mkfifo((Data / "SaveData").c_str(), 0600), 0);
    const TempFolder elsewhere;
    ASSERT_EQ(mkfifo((elsewhere / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(elsewhere / "fifo", Data / "Preferences");
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string socketPath = Data / "session";
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    EXPECT_EQ(files::ReadIfExists(Data / "SaveData"), std::nullopt);
    EXPECT_EQ(files::ReadIfExists(Data / "Preferences"), std::nullopt);
    EXPECT_THAT([&] { files::Read(Data / "session"); },
                ThrowsMessage<FileError>(HasSubstr("was not a file")));
    close(listening);
    EXPECT_THAT(Log.Errors, ElementsAre(HasSubstr("kept as " + (Data / "SaveData.damaged-1").string()),
                                        HasSubstr("kept as " + (Data / "Preferences.damaged-1").string()),
                                        HasSubstr("kept as " + (Data / "session.damaged-1").string())));
    EXPECT_TRUE(std::filesystem::is_fifo(Data / "SaveData.damaged-1"));
    EXPECT_TRUE(std::filesystem::is_symlink(Data / "Preferences.damaged-1"));
    EXPECT_EQ(std::filesystem::symlink_status(Data / "SaveData").type(),
              std::filesystem::file_type::not_found);

    // Outside the data folder it is an error, and left where it is.
    EXPECT_THAT([&] { files::ReadIfExists(elsewhere / "fifo"); },
                ThrowsMessage<FileError>(HasSubstr("is not a file")));
    EXPECT_TRUE(std::filesystem::is_fifo(elsewhere / "fifo"));
}

// The data folder, and any folder outside it, is where the player put it.
TEST_F(DataFolderTest, LinksToTheDataFolderOrOutsideItAreFollowed) {
    const TempFolder links;
    std::filesystem::create_symlink(Data.Path(), links / "data");
    std::filesystem::create_symlink(Outside / "folder", links / "folder");
    device::SetDataFolder(links / "data/deeper");

    files::Replace(device::DataFolder() / "SaveData", "new");
    files::Replace(links / "folder/shot.png", "new");
    EXPECT_EQ(files::Read(Data / "deeper/SaveData"), "new");
    EXPECT_EQ(files::Read(Outside / "folder/shot.png"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(links / "data"));
}

}  // namespace
}  // namespace tallygrid
