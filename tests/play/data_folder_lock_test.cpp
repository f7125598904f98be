#include <cstdio>

#include <sys/wait.h>

#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "play/shop_fixture.h"
#include "support/folder_listing.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

class DataFolderLock : public ShopFixture {
protected:
    struct Ended {
        int ExitCode = -1;
        std::vector<std::string> ErrorLines;
    };

    // The program `drive` beside this one, as a second game on the same data folder, which buys the pack
    // that the first has bought, if it can.
    Ended RunSecondGame() const {
        const std::filesystem::path drive =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drive";
        const std::string command = fmt::format(
            "printf 'wait 2\\ntap BtnDiamond\\nwait 1\\ntap Diamonds/Tiles/Pack1/BtnBuy\\nwait 1\\n"
            "tap ConfirmOrder\\nwait 1\\nquit\\n' | '{}' --data-dir '{}' 2>&1 >/dev/null",
            drive.string(), DataFolder.Path().string());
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

}  // namespace
}  // namespace tallygrid
