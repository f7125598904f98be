/*
 * Draws rows of shortcuts that act on the game module and the bag directly. Each draw reads the
 * current state afresh; between draws the window keeps just the text of its two number fields.
 * Most buttons go through Command, which asks the client to save when pressed. Puzzles and
 * challenge pages share one path, DrawCompletion, with a Series to tell it which methods of the
 * module to call.
 */
#include "console/gm_player.h"

#include "client/core/client.h"
#include "console/gm_console.h"
#include "engine/gui/gui.h"
#include "engine/platform/plain_text.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"

namespace tallygrid {
namespace {

constexpr float LabelWidth = 60;
constexpr float CoinsWidth = 54;
constexpr float NumberFieldWidth = 30;
constexpr float SmallButtonWidth = 50;
constexpr float ConfirmButtonWidth = 60;
constexpr float ChestButtonWidth = 100;
constexpr float SpeedUpButtonWidth = 120;
constexpr int FirstActivity = 1;

// Puzzles, or challenge pages: numbered from 1, and completed in order.
struct Series {
    int Count;
    // GameModule inherits the checks from ProgressRecords, and a pointer to an inherited member
    // has the base class's type.
    bool (ProgressRecords::*IsFinished)(int id);
    void (GameModule::*Complete)(int id);
};

enum class Standing { Blank, Invalid, Blocked, Open, Finished };

// Needs a client, which holds here because GMWindow calls DrawContents only once the client is
// initialised.
GameModule& Game() {
    return *Client::Ins->Game;
}

// A button whose effect is saved.
bool Command(const std::string& label, float width) {
    const bool wasPressed = gui::Button(label, {width, 0});
    if (wasPressed) Client::Ins->Save();
    return wasPressed;
}

void LabelledRow(const std::string& label, const gui::Contents& contents) {
    gui::Row(label, [&] {
        gui::Label(label, LabelWidth);
        contents();
    });
}

void DrawCoins() {
    const std::pair<const char*, int> steps[]{
        {"+1w", 10'000}, {"+100w", 1'000'000}, {"-1w", -10'000}, {"-100w", -1'000'000}};
    const int coins = Client::Ins->Bag->AcquireItemInfo(ItemType::Gold)->Amount;
    gui::Readout(std::to_string(coins), CoinsWidth);
    for (const auto& [label, step] : steps) {
        // The balance cannot be taken below zero: with 5,000 coins, the step of -10,000 becomes
        // -5,000.
        if (Command(label, SmallButtonWidth)) GMConsole::AddGold(std::max(step, -coins));
    }
}

// True when the tester asks to unlock it. An activity without a record counts as locked.
template <class Info>
bool DrawLock(const Info* activity) {
    const bool isUnlocked = activity && activity->IsUnlock;
    gui::Label(isUnlocked ? "已解锁" : "未解锁", LabelWidth);
    // The button is drawn only while the activity is locked, as Command is not reached otherwise.
    return !isUnlocked && Command("解锁", SmallButtonWidth);
}

void DrawAdventure() {
    if (!DrawLock(Game().GetActivityAdventureInfo(FirstActivity))) return;
    // Marks the levels from 1 up to and including the unlocking one as completed and drops their
    // saved state, before the activity is started below.
    for (int id = 1; id <= GameModule::UnLockActivityAdventureLevel; ++id) {
        LevelInfo& level = *Game().GetLevelInfo(id);
        level.isCompleted = true;
        level.isResolving = false;
        level.ClearSaveData();
    }
    Game().ActivityAdventureStart();
    if (Game().CurrentMenuType == MenuType::Activity) GameModule::EventOnUnlockAdventure.Trigger();
}

template <class Info>
void DrawActivity(Info* activity, const ClientEvent& refresh) {
    // DrawLock comes first so that an activity without a record still gets its label and button.
    // Pressing that button then unlocks nothing.
    if (!DrawLock(activity) || !activity) return;
    // The flag and the count are each changed before the event that announces them, so listeners
    // find the new values.
    activity->IsUnlock = true;
    refresh.Trigger();
    ++Game().ActivityRedPointNum;
    GameModule::EventOnRefreshActivityRedPoint.Trigger();
}

// With five in the series and 1 and 2 finished, 3 is open, 4 is blocked, and 0 and 6 are invalid.
// The range test comes first so that the checks below get only numbers within the series, and
// number 1 has no predecessor to ask about.
Standing StandingOf(const Series& series, int id) {
    if (id < 1 || id > series.Count) return Standing::Invalid;
    if ((Game().*series.IsFinished)(id)) return Standing::Finished;
    return id == 1 || (Game().*series.IsFinished)(id - 1) ? Standing::Open : Standing::Blocked;
}

const char* Describe(Standing standing) {
    switch (standing) {
        case Standing::Blank: return "";
        case Standing::Invalid: return "无效";
        case Standing::Blocked: return "请先完成上一关";
        case Standing::Open: return "未完成";
        case Standing::Finished: return "已完成";
    }
    // Not reached for the standings above; it gives the function a result on every path.
    return "";
}

void DrawCompletion(const Series& series, std::string& field) {
    gui::TextField("编号", field, 1, NumberFieldWidth);
    // Text that is no number becomes 0, which StandingOf calls invalid. An empty field is told
    // apart below, so that it shows no message.
    const int id = plain_text::ParseNumber<int>(field).value_or(0);
    const Standing standing = field.empty() ? Standing::Blank : StandingOf(series, id);
    // Command must stay on the left: it draws the button, which would otherwise vanish whenever
    // the standing is not open.
    if (Command("确定", ConfirmButtonWidth) && standing == Standing::Open) (Game().*series.Complete)(id);
    gui::Label(Describe(standing));
}

void DrawGiveChest(const std::string& label, int kind) {
    if (Command(label, ChestButtonWidth)) Game().AddOneAdventureBox(kind);
}

// For 5 minutes, 300 seconds come off the OpenTime of each chest in the list.
void DrawSpeedUp(int minutes) {
    if (!Command(fmt::format("宝箱加速{}分钟", minutes), SpeedUpButtonWidth)) return;
    // Not `SpeedUp`, which would count as a watched video.
    for (AdventureBox& chest : Game().AdventureBoxList)
        chest.OpenTime -= TimeSpan::FromMinutes(minutes).WholeSeconds();
}

void DrawChests() {
    gui::Row("宝箱", [] {
        DrawGiveChest("获取小宝箱", 1);
        DrawGiveChest("获取中宝箱", 2);
        if (Command("删除第一个宝箱", ChestButtonWidth)) Game().RemoveOneAdventureBox(0);
    });
    gui::Row("大宝箱", [] {
        DrawGiveChest("获取大宝箱", 3);
        DrawGiveChest("获取超大宝箱", 4);
    });
    gui::Row("加速", [] {
        DrawSpeedUp(5);
        DrawSpeedUp(30);
    });
}

}  // namespace

void GMPlayer::DrawContents() {
    // Built anew in each draw, so the counts follow the module's lists.
    const Series puzzles{static_cast<int>(Game().PuzzleInfos.Count()), &GameModule::CheckPuzzleFinish,
                         &GameModule::CompleteAllLevelByPuzzleIndex};
    const Series challenges{static_cast<int>(Game().ActivityProInfos.Count()), &GameModule::CheckProFinish,
                            &GameModule::CompleteAllLevelByProIndex};

    LabelledRow("金币", DrawCoins);
    LabelledRow("活动冒险:", DrawAdventure);
    LabelledRow("活动图片:", [] {
        DrawActivity(Game().GetActivityPictureInfo(FirstActivity),
                     GameModule::EventOnRefreshPictureActScroll);
    });
    LabelledRow("活动挑战:", [] {
        DrawActivity(Game().GetActivityProInfo(FirstActivity), GameModule::EventOnRefreshPro);
    });
    LabelledRow("完成谜题:", [&] { DrawCompletion(puzzles, _textCompletePuzzleID); });
    LabelledRow("完成挑战:", [&] { DrawCompletion(challenges, _textCompleteProID); });
    DrawChests();
}

}  // namespace tallygrid
