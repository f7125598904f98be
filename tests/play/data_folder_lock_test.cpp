#include <csignal>
#include <cstdio>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "play/shop_fixture.h"
#include "support/folder_listing.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DataFolderLock : public ShopFixture {
protected:
    struct Ended {
        int ExitCode = -1;
        std::vector<std::string> ErrorLines;
    };

    // The program `drive` beside this one.
    static std::filesystem::path Drive() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drive";
    }

    // As a second game on the same data folder, which buys the pack that the first has bought, if it can.
    Ended RunSecondGame() const {
        const std::string command = fmt::format(
            "printf 'wait 2\\ntap BtnDiamond\\nwait 1\\ntap Diamonds/Tiles/Pack1/BtnBuy\\nwait 1\\n"
            "tap ConfirmOrder\\nwait 1\\nquit\\n' | '{}' --data-dir '{}' 2>&1 >/dev/null",
            Drive().string(), DataFolder.Path().string());
        FILE* output = popen(command.c_str(), "r");
        Ended ended;
        char line[1024];
        while (std::fgets(line, sizeof line, output)) ended.ErrorLines.emplace_back(line);
        const int status = pclose(output);
        ended.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return ended;
    }
};

// Each would write its own state over the other's, and a purchase could be lost. The second ends at once, and
// has read and written nothing in the folder.
TEST_F(DataFolderLock, ASecondGameEndsAtOnceAndThePurchaseOfTheFirstStands) {
    LaunchAtHome();
    const int held = Client::Ins->Bag->AcquireItemInfo(ItemType::Diamond)->Amount;
    Tap("BtnDiamond");
    Buy("Diamonds/Tiles/Pack1/BtnBuy");
    ASSERT_EQ(Saved(ItemType::Diamond), held + 300);
    const auto listing = ListingOf(DataFolder.Path());

    const Ended second = RunSecondGame();
    EXPECT_EQ(second.ExitCode, 1);
    EXPECT_THAT(
        second.ErrorLines,
        ElementsAre(fmt::format("drive: {}: another game is running on this data folder; close it first\n",
                                DataFolder.Path().string())));
    EXPECT_EQ(ListingOf(DataFolder.Path()), listing);

    Game().Quit();
    EXPECT_EQ(Saved(ItemType::Diamond), held + 300);
    // Once the first has ended, the folder is free.
    EXPECT_EQ(RunSecondGame().ExitCode, 0);
    EXPECT_EQ(Saved(ItemType::Diamond), held + 600);
}

// Killed, a game cannot give up its lock itself.
TEST_F(DataFolderLock, GoesWithAKilledGame) {
    int commands[2], answers[2];
    ASSERT_EQ(pipe(commands), 0);
    ASSERT_EQ(pipe(answers), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    std::string drive = Drive().string(), option = "--data-dir", folder = DataFolder.Path().string();
    char* const arguments[] = {drive.data(), option.data(), folder.data(), nullptr};
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, drive.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(commands[0]);
    close(answers[1]);
    // It has started once it answers.
    ASSERT_EQ(write(commands[1], "screens\n", 8), 8);
    char first = 0;
    ASSERT_EQ(read(answers[0], &first, 1), 1);
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another game is running")));

    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(commands[1]);
    close(answers[0]);
    LaunchAtHome();
    EXPECT_TRUE(Client::IsInited());
}

}  // namespace
}  // namespace tallygrid
