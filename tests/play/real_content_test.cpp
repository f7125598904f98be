/*
 * Checks that the built level grids, pictures, jigsaw pieces and products agree with the tables in
 * the game's modules. The constructor brings the game to its home screen, so each test works on a
 * newly launched game through the modules under Client::Ins. The expected counts are written out
 * here and must change together with the content; they also keep loops from passing over an empty
 * table.
 */
#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/purchase/iap_module.h"
#include "engine/platform/plain_text.h"
#include "framework/resources/atlas.h"
#include "framework/resources/u_resources.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_module.h"
#include "play/play_fixture.h"

namespace tallygrid {
namespace {

using testing::Each;
using testing::SizeIs;

// The assets that the build makes, as the game's own modules read them.
class RealContentTest : public PlayFixture {
protected:
    RealContentTest() { LaunchAtHome(); }

    static GameModule& Progress() { return *Client::Ins->Game; }
};

TEST_F(RealContentTest, EveryLevelHasItsGridAndItsPicture) {
    const auto pictures = Atlas::Load("Atlas/PuzzleLevel");
    ASSERT_TRUE(pictures);
    const std::pair<const OrderedMap<int, LevelData>*, int> kinds[] = {
        {&Progress().LevelDatas, 630},
        {&Progress().LevelPictureDatas, 25},
        {&Progress().LevelProDatas, 60},
        {&Progress().LevelAdventureDatas, 42},
    };
    for (const auto& [levels, count] : kinds) {
        EXPECT_EQ(levels->Count(), count);
        for (const auto& [id, level] : *levels) {
            SCOPED_TRACE(level.Path);
            const auto grid = UResources::Load<TextAsset>("LevelData/" + level.Path);
            ASSERT_TRUE(grid);
            // Rows are parted by the letter o, and the grid must be square: a level of size 5
            // needs 5 rows of 5 characters.
            const std::vector<std::string> rows = plain_text::Split(grid->Text, 'o');
            EXPECT_THAT(rows, testing::AllOf(SizeIs(level.Size), Each(SizeIs(level.Size))));
            EXPECT_TRUE(pictures->GetSprite(level.Path));
        }
    }
}

TEST_F(RealContentTest, WinningEveryLevelFillsEveryJigsaw) {
    ASSERT_EQ(Progress().PuzzleDatas.Count(), 6);
    for (const auto& [id, puzzle] : Progress().PuzzleDatas) {
        SCOPED_TRACE(puzzle.Title);
        for (LevelInfo* level : Progress().GetLevelInfoByPuzzleID(id)) {
            level->PuzzleIndex = id;
            // GetJigsawPiece takes no argument, so the level it is to work on is made the current
            // one first, with its puzzle already set.
            Progress().CurrentLevelData = level->Data;
            if (level->Data->Piece == 1) Progress().GetJigsawPiece();
        }
        // Each level whose Piece is 1 has asked for a piece, and together they must come to
        // exactly the jigsaw's cells.
        EXPECT_EQ(Progress().GetJigsawInfo(puzzle.JigsawID)->PuzzlePieceInfos.Count(),
                  jigsaw_board::CellCount);

        const std::string jigsaw = std::to_string(puzzle.JigsawID);
        const auto pieces = Atlas::Load("JigsawAtlas/_Atlas" + jigsaw);
        ASSERT_TRUE(pieces);
        EXPECT_THAT(pieces->Sprites(), SizeIs(jigsaw_board::CellCount));
        EXPECT_TRUE(UResources::Load<Sprite>("JigsawBackGround/TxtJigsawBackGround" + jigsaw));
    }
}

TEST_F(RealContentTest, EveryAdventureLevelBringsAKeyOrAChestWithSomethingInIt) {
    ASSERT_EQ(Progress().ActivityAdventureDatas.Count(), 3);
    for (const auto& [id, map] : Progress().ActivityAdventureDatas) {
        for (const LevelInfo* level : Progress().GetLevelInfoByActivityAdventureID(id)) {
            for (const auto reward : {level->Data->AdventureReward, level->Data->AdventureReward_IAP}) {
                // A key needs no further check. Any other reward is read as the number of a chest,
                // which must hold some gold.
                if (reward == AdventureRewardType::Key) continue;
                EXPECT_GT(AdventureBox(static_cast<int>(reward)).GoldNum, 0);
            }
        }
    }
}

TEST_F(RealContentTest, ANewPlayerCanPayForTheFirstLevelsWithoutWaiting) {
    PlayerModule& player = *Client::Ins->Player;
    for (const int id : GameModule::LevelSelectList) {
        const LevelData& level = *Progress().GetLevelData(id);
        // The balance runs on through the list: with 10 stamina and levels costing 6, the second
        // can be paid for only if the first one's reward brought at least 2.
        ASSERT_GE(player.GetStamina(), level.Consume) << id;
        player.ChangeStamina(-level.Consume);
        Client::Ins->Bag->AddItem(level.RewardID, level.RewardAmount);
    }
}

TEST_F(RealContentTest, TheWeekHasTasksAndEveryShopSlotAProduct) {
    EXPECT_GE(Client::Ins->Task->GetDisplayTask().size(), 10);
    EXPECT_FALSE(Client::Ins->Config->TarvoAppID.empty());

    const std::pair<ProductType, int> slots[] = {
        {ProductType::Coin, 5},      {ProductType::Diamond, 5}, {ProductType::SpecialGift, 2},
        {ProductType::SuperGift, 1}, {ProductType::WeekVip, 1}, {ProductType::Old, 1},
        {ProductType::Key, 2},       {ProductType::KeyGift, 2}, {ProductType::Lack, 3},
    };
    for (const auto& [type, count] : slots) {
        for (int index = 0; index < count; ++index) {
            // Indices run from 0 to count - 1, so Coin is asked for 0 to 4. A missing product ends
            // the test, since its price is read next.
            const IAPProductPtr product = Client::Ins->IAP->FindProduct(type, index);
            ASSERT_TRUE(product) << static_cast<int>(type) << "/" << index;
            EXPECT_GT(product->USPrice, 0);
        }
    }
}

}  // namespace
}  // namespace tallygrid
