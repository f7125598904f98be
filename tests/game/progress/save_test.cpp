/*
 * Checks what the game writes to its save and how it takes one back. StartClient reads the save,
 * QuitGame writes it, and ReadSave shows the result, so a round trip needs the three in that
 * order. Two constant saves serve as the measure: one is what a first run must produce, the other
 * is both the input and the expected output of a run. The remaining tests feed in damaged saves
 * and hold the game to two answers: an odd value inside a level record is mended on the spot,
 * while a member read strictly starts anew and the old save is set aside.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "game/progress/game_module.h"
#include "game/signin/daily_sign_module.h"
#include "support/game_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SaveTest = GameFixture;

// The dates hang together: 1741651199 is the last second of 2025-03-10 in UTC, the day given in
// FirstOpenGameTime, so the text holds only while the fixture's clock starts on that day.
// AdventureBoxList is left out on purpose, since a game without chests writes no such member and
// the comparison would fail on an extra one.
constexpr const char* NewPlayer = R"({
"ModGame": {"IsNoADS": false, "PlayedData": 1, "TodayTime235959": 1741651199, "IsFirstPraise": false,
  "IsAlreadyPraise": false, "FirstOpenGameTime": "2025-03-10", "IsNewPlayer": true,
  "PuzzleInfo": {"1": {"IsUnlock": true}}, "LevelInfo": {}, "LevelPictureInfo": {}, "LevelProInfo": {},
  "LevelAdventureInfo": {}, "JigsawInfo": {}, "ActivityPictureInfo": {}, "ActivityProInfo": {},
  "ActivityAdventureInfo": {}, "IsAutoFillX": true, "GuideState": 0, "HasDonePuzzleGuide": false,
  "JigsawGuide": true, "TotalGameTime": 0, "IsShowTaskRewardHintBubble": true,
  "IsShowNewActivityHintBubble": false, "LevelPassTimes": 0, "ActivityRedPointNum": 0, "JigsawRedPointNum": 0,
  "IsHintX": false, "HintOpen": true, "HintClose": true, "ActivityAdventureStatus": 0,
  "IsVipGirdUnlock": false, "AdventureKeyGuideState": 0, "AdventureBoxTempGold": 0,
  "AdventureBoxTempDiamond": 0, "ActivityAdventureEndTime": 0, "IsShowUnlockAdventureAnim": 0,
  "AdventureStartsGuideProgress": []},
"ModDailySign": {"LastSignTime": 0, "DayNum": 0},
"ModBag": {"1": {"Amount": 200}, "2": {"Amount": 50}},
"ModPlayer": {"Strength": {"Value": 50, "RestoreStart": 0}, "UnlimitStaminaFinishTimeStamp": 0, "IsVip": false,
  "LeftGetFreeDiamondTimes": 10, "SpecialGiftBuyTimes": 0, "IsSupperGiftBought": false,
  "SupperGiftShowTimes": 0, "hasArrow_PuzzleBoard": false, "hasArrow_JigsawBoard": false},
"ModTask": {"Weekly": {"Stat": {}, "Reward": {}, "NormalRewardGet": {"1": false, "2": false},
  "VipRewardGet": {"1": false, "2": false}}, "WeeklyTaskOpenTime": 1741579200}})";

// Nothing is at its default, and pieces, bag and statistics are out of key order.
constexpr const char* Veteran = R"({
"ModGame": {"IsNoADS": true, "PlayedData": 7, "TodayTime235959": 1741651199, "IsFirstPraise": true,
  "IsAlreadyPraise": true, "FirstOpenGameTime": "2024-12-24", "IsNewPlayer": true,
  "PuzzleInfo": {"1": {"IsUnlock": true}, "2": {"IsUnlock": true}},
  "LevelInfo": {"9": {"LevelName": "level_9", "isCompleted": false, "isResolving": true, "isRewarded": false,
    "isFirstEnter": true, "isHintOpen": true, "BlockState": [[1, 0, 0, 0, 0], [1026, 2, 0, 0, 0], [0, 0, 0, 0, 0],
    [0, 0, 0, 0, 0], [0, 0, 0, 0, 3]], "Row_TipState": [true, false, false, false, false],
    "Col_TipState": [false, true, false, false, false]}},
  "LevelPictureInfo": {"1": {"LevelName": "level_1", "isCompleted": true, "isResolving": false,
    "isRewarded": true, "isFirstEnter": true, "isHintOpen": false}},
  "LevelProInfo": {"2": {"LevelName": "level_2", "isCompleted": true, "isResolving": true,
    "isRewarded": true, "isFirstEnter": false, "isHintOpen": false}},
  "LevelAdventureInfo": {"3": {"LevelName": "level_3", "isCompleted": true, "isResolving": false,
    "isRewarded": false, "isFirstEnter": true, "isHintOpen": false}},
  "JigsawInfo": {"2": {"Finish": true, "PuzzlePieceInfo": {
    "2": {"X_Correct": 1, "Y_Correct": 2, "X_Current": 3, "Y_Current": 4, "isCompleted": false, "isPlaced": true},
    "1": {"X_Correct": 5, "Y_Correct": 1, "X_Current": 5, "Y_Current": 1, "isCompleted": true, "isPlaced": true}}}},
  "ActivityPictureInfo": {"1": {"IsUnlock": true, "IsCompleted": false, "FinishLevelNum": 3, "HasChip": true}},
  "ActivityProInfo": {"2": {"IsUnlock": true}},
  "ActivityAdventureInfo": {"1": {"IsUnlock": true, "IsCompleted": true, "FinishLevelNum": 14}},
  "AdventureBoxList": [{"BoxID": 3, "GetTime": 1741600000, "OpenTime": 2400.5, "UseKey": false,
    "WatchAds": true, "GoldNum": 160, "DiamondNum": 8, "GoldNum_Key": 240, "DiamondNum_Key": 12}],
  "IsAutoFillX": false, "GuideState": 2, "HasDonePuzzleGuide": true, "JigsawGuide": false, "TotalGameTime": 321,
  "IsShowTaskRewardHintBubble": false, "IsShowNewActivityHintBubble": true, "LevelPassTimes": 44,
  "ActivityRedPointNum": 1, "JigsawRedPointNum": 5, "IsHintX": true, "HintOpen": false, "HintClose": false,
  "ActivityAdventureStatus": 2, "IsVipGirdUnlock": true, "AdventureKeyGuideState": 2, "AdventureBoxTempGold": 0,
  "AdventureBoxTempDiamond": 0, "ActivityAdventureEndTime": 4102444800, "IsShowUnlockAdventureAnim": 1,
  "AdventureStartsGuideProgress": [2, 1]},
"ModDailySign": {"LastSignTime": 1741500000, "DayNum": 4},
"ModBag": {"3": {"Amount": 2}, "1": {"Amount": 0}, "2": {"Amount": 12}},
"ModPlayer": {"Strength": {"Value": 12, "RestoreStart": 1741577000}, "UnlimitStaminaFinishTimeStamp": 1741570000,
  "IsVip": true, "LeftGetFreeDiamondTimes": 3, "SpecialGiftBuyTimes": 1, "IsSupperGiftBought": true,
  "SupperGiftShowTimes": 4, "hasArrow_PuzzleBoard": true, "hasArrow_JigsawBoard": true},
"ModTask": {"Weekly": {"Stat": {"WatchedVideo_1": 1, "CompletePuzzle_2": 2}, "Reward": {"2": true},
  "NormalRewardGet": {"1": true, "2": false}, "VipRewardGet": {"1": false, "2": false}},
  "WeeklyTaskOpenTime": 1741400000}})";

// Walks the members of the expected text, so a module that only the written save has, such as
// ModAnalytcs, passes unseen. Each module is compared as one text, which makes the order of names
// inside it, the form of its numbers and any additional nested name count as differences.
void ExpectSameMembers(const JObject& written, const char* expected) {
    for (const auto& [name, member] : JObject::Parse(expected).Members()) {
        EXPECT_EQ(written[name].ToString(), member.ToString());
    }
}

// With no save to read, the modules' starting values are what gets written.
TEST_F(SaveTest, ANewPlayerIsWrittenWithEveryDefault) {
    StartClient();
    QuitGame();
    ExpectSameMembers(ReadSave(), NewPlayer);
    // The names are listed again because the comparison above ignores additional modules.
    // ElementsAre also fixes their order, so adding or moving a module has to be matched here.
    EXPECT_THAT(ReadSave().Keys(),
                ElementsAre("ModAnalytcs", "ModGame", "ModDailySign", "ModBag", "ModPlayer", "ModTask"));
}

TEST_F(SaveTest, ASaveReadAndWrittenAgainIsUnchanged) {
    // Nothing in this save may run out during the test, or start-up would alter it. The task week
    // opened at 1741400000 and lasts 604800 seconds, to 1742004800, which is later than the day's
    // end at 1741651199, and the season's end time is decades away.
    WriteSave(Veteran);
    StartClient();
    // Won levels are summed over the kinds: picture level 1, pro level 2 and adventure level 3
    // make 3. Level 9 is only started, and the completed entry in ActivityAdventureInfo is no
    // level and adds nothing.
    EXPECT_EQ(Game().GetCompletedLevelNum(), 3);
    QuitGame();
    // The content of this module is not compared, but it must exist as an object even though the
    // save that was read had none.
    ASSERT_TRUE(ReadSave()["ModAnalytcs"].IsObject());
    ExpectSameMembers(ReadSave(), Veteran);
}

// What is missing is no damage, but a member of the wrong type is, and is named; so is a record that no row
// of the content has, which nothing reads. A record whose state cannot be read is kept as started.
TEST_F(SaveTest, OddMembersAreReadLeniently) {
    // Each level record shows a different damage: 1 carries a foreign name, 2 a ragged board and
    // neither state flag, 3 a name that is no text, 4 an unreadable flag. Records 0, x and 999
    // match no level. The jigsaw piece is well formed but contradicts itself.
    WriteSave(R"({"ModGame": {"GuideState": [], "IsShowUnlockAdventureAnim": true, "AdventureBoxList": [5],
        "PuzzleInfo": {"1": {"IsUnlock": false}},
        "LevelInfo": {"0": 1, "x": 1, "999": 1,
            "1": {"LevelName": "older", "isResolving": true, "BlockState": [[1]], "Row_TipState": [true]},
            "2": {"LevelName": "level_2", "BlockState": [[1, "1", 0, 0, 0], 5, [], [0, 0, 0, 0, 0]],
                "Col_TipState": [true, 1, false, false, false]},
            "3": {"LevelName": 3, "isCompleted": true, "BlockState": [[1]]},
            "4": {"LevelName": "level_4", "isCompleted": "won", "isResolving": false}},
        "JigsawInfo": {"1": {"PuzzlePieceInfo": {"1": {"X_Correct": 1, "Y_Correct": 2, "X_Current": 1,
            "Y_Current": 2, "isCompleted": true, "isPlaced": false}}}}}})");
    StartClient();
    // The errors come in the order of reading, not of the text: level records first, then the
    // chests and the plain members, then the names nobody asked for, and last where the old save
    // went. One absent flag is accepted, as in levels 1 and 3; level 2 lacks both, so both are
    // named. The text "1" in its board draws no error, because it reads as a number.
    EXPECT_THAT(std::exchange(Log.Errors, {}),
                ElementsAre(HasSubstr("ModGame.LevelInfo.2.isCompleted: is missing"),
                            HasSubstr("ModGame.LevelInfo.2.isResolving: is missing"),
                            HasSubstr("ModGame.LevelInfo.2.BlockState.1: a number is not a list"),
                            HasSubstr("ModGame.LevelInfo.2.BlockState.2: 0 cells where the level has 5"),
                            HasSubstr("ModGame.LevelInfo.2.BlockState: 4 rows where the level has 5"),
                            HasSubstr("ModGame.LevelInfo.2.Col_TipState.1: a number is not a bool"),
                            HasSubstr("ModGame.LevelInfo.3.LevelName: a number is not a text"),
                            HasSubstr("ModGame.LevelInfo.4.isCompleted: the text \"won\" is not a bool"),
                            HasSubstr("ModGame.AdventureBoxList.0: a number is not an object"),
                            HasSubstr("ModGame.GuideState: a list is not a whole number"),
                            HasSubstr("ModGame.IsShowUnlockAdventureAnim: a bool is not a whole number"),
                            HasSubstr("ModGame.LevelInfo.0: is no name that the game reads"),
                            HasSubstr("ModGame.LevelInfo.x: is no name that the game reads"),
                            HasSubstr("ModGame.LevelInfo.999: is no name that the game reads"),
                            HasSubstr("kept as")));

    // A plain member of the wrong type falls back to its starting value, here 0.
    EXPECT_EQ(Game().GuideState, 0);
    // The game holds this as a bool but saves it as 0 or 1, so a JSON true is the wrong type and
    // must not switch it on.
    EXPECT_FALSE(Game().IsShowUnlockAdventureAnim);
    // The unreadable entry keeps its place in the list as a chest with BoxID 1 instead of being
    // dropped.
    EXPECT_EQ(Game().AdventureBoxList.at(0).BoxID, 1);
    // A new player has puzzle 1 unlocked, so this proves that a saved false wins over the starting
    // value.
    EXPECT_FALSE(Game().GetPuzzleInfo(1)->IsUnlock);

    // The saved name "older" is not this level's name, so the board and the row tips belong to
    // another picture and are dropped without an error. The started flag survives.
    const LevelInfo& repainted = *Game().GetLevelInfo(1);
    EXPECT_TRUE(repainted.isResolving);
    EXPECT_FALSE(repainted.blockState || repainted.row_TipState);
    const LevelInfo& ragged = *Game().GetLevelInfo(2);
    // The side comes from the content, not from the save. It has to be 5 here, as the matcher
    // below spells out five rows.
    const int side = ragged.Data->Size;
    const std::vector<int> empty(side, 0);
    // A row is mended by itself: [1, "1", 0, 0, 0] becomes 1, 1, 0, 0, 0, while the number 5, the
    // empty list and the absent fifth row each become a row of zeros. The rest of the board is not
    // thrown away for them.
    EXPECT_THAT(ragged.blockState.value(),
                ElementsAre(ElementsAre(1, 1, 0, 0, 0), empty, empty, empty, empty));
    // Tips absent from the save stay unset, which differs from a list of false values.
    EXPECT_FALSE(ragged.row_TipState);
    // Only the cell that holds 1 instead of a bool is replaced, by false.
    EXPECT_THAT(ragged.col_TipState.value(), ElementsAre(true, false, false, false, false));

    // The piece lies on its correct square, (1, 2), and is saved as completed, but it is not
    // placed. The contradiction is settled against completion.
    const JigSawPieceInfo& piece = *Game().GetJigSawPieceInfoFromXY(1, false, 1, 2);
    EXPECT_FALSE(piece.IsCompleted());
    EXPECT_EQ(Game().GetJigSawPieceInfoFromXY(1, true, 1, 2), nullptr);

    const JToken levels = Game().ToJsonValue()["LevelInfo"];
    // A name that cannot be read is treated like a wrong one, so the board goes, although the
    // record itself stays.
    EXPECT_FALSE(Game().GetLevelInfo(3)->blockState);
    // Only a started or a won level is saved; the second had neither flag, and is taken as started.
    EXPECT_TRUE(Game().GetLevelInfo(4)->isCompleted);
    EXPECT_TRUE(Game().GetLevelInfo(2)->isResolving);
    // Levels 0, x and 999 are not carried over. Level 4 is still here because it came out as won;
    // with both flags false it would have been left out.
    EXPECT_THAT(levels.AsObject().Keys(), ElementsAre("1", "2", "3", "4"));
    // The name is written from the content, not echoed, so the next start finds a name that fits
    // the level.
    EXPECT_EQ(levels["1"]["LevelName"].AsString(), "level_1");
}

// A member that a strict read cannot take is named, that member alone starts anew, and the save as it was
// is kept beside the new one.
TEST_F(SaveTest, ADamagedMemberIsNamedAndTheRestIsKept) {
    // Each save damages one member and also holds DayNum 4, the healthy neighbour that must come
    // through. The faults cover a wrong type, an absent field, a name that is no ID and a number
    // too large, at different depths, so that the reported path is checked as well as the reason.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ModGame":{"LevelProInfo":{"3":true}},"ModDailySign":{"DayNum":4}})",
         "ModGame.LevelProInfo.3: a bool is not an object"},
        {R"({"ModGame":{"JigsawInfo":{"1":{"PuzzlePieceInfo":{"4":{"Y_Correct":1,"X_Current":0,"Y_Current":0,)"
         R"("isCompleted":false,"isPlaced":false}}}}},"ModDailySign":{"DayNum":4}})",
         "ModGame.JigsawInfo.1.PuzzlePieceInfo.4.X_Correct: is missing"},
        {R"({"ModBag":{"1":{"Amount":"many"}},"ModDailySign":{"DayNum":4}})",
         "ModBag.1.Amount: the text \"many\" is not a whole number"},
        {R"({"ModBag":{"coins":{"Amount":1}},"ModDailySign":{"DayNum":4}})",
         "ModBag.coins: the name is no item ID"},
        {R"({"ModBag":{"1":{"Amount":1e30}},"ModDailySign":{"DayNum":4}})",
         "ModBag.1.Amount: 1E+30 is outside the range of a whole number"},
        {R"({"ModPlayer":{"Strength":{"Value":3}},"ModDailySign":{"DayNum":4}})",
         "ModPlayer.Strength.RestoreStart: is missing"},
        {R"({"ModTask":{"Weekly":{"Stat":{"CompletePuzzle_2":[]}}},"ModDailySign":{"DayNum":4}})",
         "ModTask.Weekly.Stat.CompletePuzzle_2: a list is not a 64-bit whole number"},
    };
    for (const auto& [save, place] : cases) {
        SCOPED_TRACE(save);
        WriteSave(save);
        // Damage must not stop the game from starting.
        EXPECT_TRUE(StartClient().Inited());
        // Two errors in this order: the place of the damage, then the file that holds the old
        // save. Taking the list out empties the log, so the next case sees only its own errors.
        EXPECT_THAT(std::exchange(Log.Errors, {}),
                    ElementsAre(HasSubstr(place), HasSubstr("SaveData.damaged-1")));
        EXPECT_EQ(Client::Ins->Sign->DayNum, 4);
        QuitGame();
        // The copy must equal the input byte for byte. Parsing it and writing it out again would
        // not be enough, since that could lose the damaged part.
        EXPECT_EQ(files::Read(DataFolder / "SaveData.damaged-1"), save);
        EXPECT_EQ(ReadSave()["ModDailySign"]["DayNum"].AsInt(), 4);
        // The next case expects the same file name with the number 1, so this copy must not be
        // left in its way.
        files::Remove(DataFolder / "SaveData.damaged-1");
    }
}

}  // namespace
}  // namespace tallygrid
