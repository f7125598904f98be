/*
 * Drives the in-game console through its on-screen controls and checks both what it shows and what
 * reaches the save. The fixture switches the console on before launch; OpenWindow then starts the
 * game at home, opens the menu with F1 and picks a window. Tests press buttons by their labels and
 * read results back through Saved and SavedChests, so an effect counts when the save holds it. The
 * reset tests end differently, since a reset takes the running client away or restarts it.
 */
#include "client/core/client.h"
#include "console/gm_console.h"
#include "engine/platform/device.h"
#include "game/progress/game_module.h"
#include "play/play_fixture.h"
#include "support/read_only_folder.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

class Console : public PlayFixture {
protected:
    Console() { Options.HasConsole = true; }

    // The layer, not the control's own object, takes the press.
    void Press(const std::string& control) { Game().Tap(CenterOf(control)); }

    void OpenWindow(const std::string& name) {
        LaunchAtHome();
        Game().Key("F1");
        Press("GM控制台/" + name);
    }

    // The press on the field comes first, so that the keys and the text that follow go to that
    // row.
    void EnterNumber(const std::string& row, const std::string& text) {
        Press(row + "/编号");
        Game().Key("End");
        Game().Key("Backspace");
        Game().Type(text);
    }

    int Saved(const std::string& path) const { return SaveFile().Get(path).OptInt(); }

    // Gives one member of every saved chest in list order, so one call compares the whole list.
    // Values are read as floats and cut to int, which serves both BoxID and OpenTime.
    std::vector<int> SavedChests(const std::string& member) const {
        return SaveFile().Get("ModGame.AdventureBoxList").OptArray().ToList([&](const JToken& chest) {
            return static_cast<int>(chest[member].AsFloat());
        });
    }
};

TEST_F(Console, IsThereOnlyWhenAskedFor) {
    // Undoes the fixture's setting. This has to come before the launch, which starts the game with
    // these options.
    Options.HasConsole = false;
    LaunchAtHome();
    Game().Key("F1");
    EXPECT_FALSE(IsShown("GM控制台"));
}

TEST_F(Console, OpensOneWindowAtATimeAndTakesTheBackKeyFirst) {
    OpenWindow("玩家");
    EXPECT_GE(Game().Find("Console/玩家").Place.Min.y, 0);
    Press("GM控制台/背包");
    EXPECT_FALSE(IsShown("Console/玩家"));
    Press("背包/关闭");
    Press("GM控制台/背包");
    EXPECT_TRUE(IsShown("Console/背包"));

    // One Escape closes both the menu and its window, and the same press must not go on to ask
    // about quitting.
    Game().Key("Escape");
    EXPECT_FALSE(IsShown("GM控制台") || IsShown("Console/背包") || IsShown("ConfirmQuit"));

    // Three fingers held together in the corner are the other way to open the menu. All go down
    // before any is lifted, and the press on its close button below relies on the menu having come
    // up.
    for (int finger = 0; finger < 3; ++finger) Game().Down(finger, {2, 2});
    Wait(0.5);
    for (int finger = 0; finger < 3; ++finger) Game().Up(finger);
    Press("GM控制台/关闭");
    EXPECT_FALSE(IsShown("GM控制台"));
}

TEST_F(Console, ChangesCoinsButNeverBelowNone) {
    OpenWindow("玩家");
    std::vector<int> coins;
    // A new player has 200 coins and w stands for 10,000, so the first press would give -9,800 and
    // stops at 0. The last takes 1,000,000 from exactly that many.
    for (const char* button : {"-1w", "+1w", "+100w", "-1w", "-100w"}) {
        Press(button);
        coins.push_back(Saved("ModBag.1.Amount"));
        if (coins.size() == 3) Shot("console_player");
    }
    EXPECT_THAT(coins, ElementsAre(0, 10'000, 1'010'000, 1'000'000, 0));
}

TEST_F(Console, UnlocksTheActivities) {
    OpenWindow("玩家");
    for (const std::string row : {"活动冒险:", "活动图片:", "活动挑战:"}) {
        Press(row + "/解锁");
        EXPECT_TRUE(IsShown(row + "/已解锁"));
    }
    const JToken game = SaveFile()["ModGame"];
    for (const std::string records : {"ActivityAdventureInfo", "ActivityPictureInfo", "ActivityProInfo"}) {
        EXPECT_TRUE(game.Get(records + ".1.IsUnlock").OptBool()) << records;
    }
    EXPECT_EQ(game["LevelInfo"].Count(), 5);
    EXPECT_EQ(game["ActivityRedPointNum"].AsInt(), 2);

    // As after a settlement.
    Client::Ins->Game->ClearActivityAdventureInfo();
    // The records were cleared behind the window's back; it needs a moment to notice and show the
    // activity as locked again.
    Wait(0.1);
    EXPECT_TRUE(IsShown("活动冒险:/未解锁"));
}

TEST_F(Console, CompletesPuzzlesAndChallengesInOrder) {
    OpenWindow("玩家");
    // The first three are refused as invalid, while 21 is a puzzle whose predecessor is not done
    // yet. None of them may leave a level record, as the count after the loop checks.
    const std::pair<std::string, std::string> cases[]{
        {"x", "无效"}, {"0", "无效"}, {"9", "无效"}, {"21", "请先完成上一关"}};
    for (const auto& [text, status] : cases) {
        EnterNumber("完成谜题:", text);
        Press("完成谜题:/确定");
        EXPECT_TRUE(IsShown("完成谜题:/" + status)) << text;
    }
    EXPECT_EQ(SaveFile().Get("ModGame.LevelInfo").Count(), 0);

    for (const std::string row : {"完成谜题:", "完成挑战:"}) {
        EnterNumber(row, "1");
        EXPECT_TRUE(IsShown(row + "/未完成"));
        Press(row + "/确定");
        EXPECT_TRUE(IsShown(row + "/已完成"));
    }
    Shot("console_completed");
    EXPECT_EQ(SaveFile().Get("ModGame.LevelInfo").Count(), 105);
    EXPECT_EQ(SaveFile().Get("ModGame.LevelProInfo").Count(), 30);
    // Completing puzzle 1 also unlocks the next one.
    EXPECT_TRUE(SaveFile().Get("ModGame.PuzzleInfo.2.IsUnlock").OptBool());
}

TEST_F(Console, GivesRemovesAndHastensChests) {
    OpenWindow("玩家");
    Press("活动冒险:/解锁");
    // Deleting from an empty list does nothing, and the list holds two chests: the large one,
    // asked for third, is not added.
    for (const char* button : {"删除第一个宝箱", "获取小宝箱", "获取中宝箱", "获取大宝箱"}) Press(button);
    EXPECT_THAT(SavedChests("BoxID"), ElementsAre(1, 2));
    // Deletion takes the front and a new chest joins the back: 1,2 becomes 2, then 2,3, then 3,
    // then 3,4.
    for (const char* button : {"删除第一个宝箱", "获取大宝箱", "删除第一个宝箱", "获取超大宝箱"})
        Press(button);
    EXPECT_THAT(SavedChests("BoxID"), ElementsAre(3, 4));

    const std::vector<int> waits = SavedChests("OpenTime");
    // Both speed-ups apply to every chest and add up: 300 + 1,800 = 2,100 seconds off each opening
    // time.
    Press("宝箱加速5分钟");
    Press("宝箱加速30分钟");
    EXPECT_THAT(SavedChests("OpenTime"), ElementsAre(waits.at(0) - 2100, waits.at(1) - 2100));
    EXPECT_FALSE(SaveFile().Get("ModGame.AdventureBoxList.0.WatchAds").OptBool());
}

TEST_F(Console, TheBagChangesStaminaAndKeys) {
    OpenWindow("背包");
    std::vector<int> stamina;
    // Stamina starts at 50. Grants may pass that starting amount, up to 160 here, but the last
    // press, 100 from 50, stops at 0.
    for (const char* button : {"+10", "+100", "-10", "-100", "-100"}) {
        Press(button);
        stamina.push_back(Saved("ModPlayer.Strength.Value"));
    }
    EXPECT_THAT(stamina, ElementsAre(60, 160, 150, 50, 0));

    Press("冒险活动宝箱钥匙");
    // There are no amount buttons for an item the bag lacks. Adding it gives one key, hence 11
    // after +10.
    EXPECT_FALSE(IsShown("+10"));
    Press("添加/宝箱钥匙");
    Press("+10");
    Shot("console_bag");
    EXPECT_EQ(Saved("ModBag.3.Amount"), 11);
}

TEST_F(Console, TheBagCountsStaminaThatHasRefilled) {
    OpenWindow("背包");
    Press("-100");
    // An hour refills 6 points at one per ten minutes. The window must count these before it
    // subtracts, and taking 10 from 6 leaves 0.
    Game().MoveClock(60 * 60);
    Wait(0.1);
    EXPECT_TRUE(IsShown("数量/6"));
    Press("-10");
    EXPECT_TRUE(IsShown("数量/0"));
}

TEST_F(Console, AResetThatFailsSaysSo) {
    OpenWindow("重置");
    // Made only after the launch, and kept as a local so that the folder is still read-only when
    // the reset tries to write.
    const ReadOnlyFolder readOnly(device::DataFolder());
    Press("重置数据");
    Wait(0.5);
    EXPECT_TRUE(IsTextShown("重置失败，存档未改动，请重新启动游戏"));
    EXPECT_THAT(Game().TakeLog().Errors, ElementsAre(testing::HasSubstr("not saved")));
}

TEST_F(Console, TheResetEmptiesTheSaveForGood) {
    OpenWindow("重置");
    Press("重置数据");
    Wait(0.5);
    Shot("console_reset");
    EXPECT_TRUE(IsTextShown("重置成功，请重新启动游戏"));
    EXPECT_TRUE(IsShown("Client未初始化"));
    EXPECT_FALSE(IsShown("GM控制台/玩家"));
    // Quitting must not write the old progress back over the emptied save.
    Game().Quit();
    EXPECT_EQ(SaveFile().ToString(), "{}");
}

TEST_F(Console, ResettingAllRestartsAsANewPlayerAndKeepsTheConsole) {
    OpenWindow("玩家");
    // Moves the coins off their starting amount, so that the 200 at the end can only come from the
    // reset.
    GMConsole::AddGold(777);
    GMConsole::ResetAll();
    Wait(1);
    EXPECT_EQ(Client::Ins->Game->GuideState, 0);
    EXPECT_TRUE(IsShown("金币/200"));
}

}  // namespace
}  // namespace tallygrid
