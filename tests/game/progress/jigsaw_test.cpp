/*
 * Checks the geometry of the jigsaw board and how won pieces are placed on it. Board functions
 * turn an index into a cell, a cell into a position and a cell into its neighbours; JigsawInfo
 * uses the cells held to find where the next piece may go. The reward tests then play this through
 * the game, from starting a level to the saved pieces.
 */
#include <gmock/gmock.h>

#include "game/progress/jigsaw_info.h"
#include "support/game_fixture.h"

namespace tallygrid {
namespace {

using testing::Contains;
using Cell = JigsawPiecePos;

TEST(JigsawBoardTest, CellsAreNumberedColumnByColumn) {
    // Odd columns have 10 cells and even ones 9, so column two covers 10 to 18 and column four
    // starts at 29. Eleven columns make 6 × 10 + 5 × 9 = 105 cells.
    const std::pair<int, Cell> cases[] = {{0, {1, 1}},   {9, {1, 10}}, {10, {2, 1}},   {18, {2, 9}},
                                          {28, {3, 10}}, {29, {4, 1}}, {104, {11, 10}}};
    for (const auto& [index, cell] : cases) {
        EXPECT_EQ(jigsaw_board::GetXYFromID(index), cell);
        EXPECT_EQ(jigsaw_board::IndexOf(cell), index);
    }
    EXPECT_EQ(jigsaw_board::Position({1, 1}), Vec2(12, 12));
    // 862 is 12 + 8 × 100 + 50: rows lie 100 apart, and even columns are shifted down by half a
    // row.
    EXPECT_LT(Length(jigsaw_board::Position({2, 9}) - Vec2(100.235f, 862)), 0.01f);
}

TEST(JigsawBoardTest, CellsTouchExactlyWhenTheyLieSideBySide) {
    for (int a = 0; a < jigsaw_board::CellCount; ++a) {
        const Cell cell = jigsaw_board::GetXYFromID(a);
        std::vector<Cell> near;
        for (int b = 0; b < jigsaw_board::CellCount; ++b) {
            const Cell other = jigsaw_board::GetXYFromID(b);
            const float distance = Length(jigsaw_board::Position(cell) - jigsaw_board::Position(other));
            // Neighbours lie about 100 apart, in the same column or the next, and the following
            // cells more than 170, so 110 separates them. Going through every pair also covers
            // edges and corners.
            if (a != b && distance < 110) near.push_back(other);
        }
        EXPECT_THAT(jigsaw_board::TouchingCells(cell), testing::UnorderedElementsAreArray(near));
    }
}

TEST(JigsawInfoTest, ThePiecesEarnedAddTheirNeighboursToTheBorder) {
    const JigsawData data{1, "Orchard"};
    const auto candidatesWith = [&](Cell held) {
        JigsawInfo jigsaw(data);
        jigsaw.PuzzlePieceInfos.Add(1, {}).PosCorrect = held;
        return jigsaw.CandidateCells();
    };
    // The border is 2 × 10 cells in the outer columns and 2 × 9 at the ends of the inner ones, 38
    // in all.
    EXPECT_EQ(JigsawInfo(data).CandidateCells().size(), 38);
    // A held corner drops out, and its neighbours are border cells already, which leaves 37. The
    // inner cell {6, 5} is no border cell and adds its six neighbours: 44.
    EXPECT_EQ(candidatesWith({1, 1}).size(), 37);
    EXPECT_EQ(candidatesWith({6, 5}).size(), 44);
}

using JigsawRewardTest = GameFixture;

TEST_F(JigsawRewardTest, WinsFillEveryCellOnceAndThenNothing) {
    StartClient();
    Game().GetLevelInfo(110)->PuzzleIndex = 2;
    Game().InitLevel(110, LevelType::Normal);
    RunFrames();
    const JigsawInfo& jigsaw = *Game().GetJigsawInfo(2);
    EXPECT_FALSE(Game().IsExitCanTipsPiece(2));

    for (int number = 1; number <= jigsaw_board::CellCount; ++number) {
        // Taken before the win, because the new piece changes the candidates.
        const std::vector<Cell> candidates = jigsaw.CandidateCells();
        JigSawPieceInfo* piece = Game().GetJigsawPiece();
        // Pieces are numbered from 1 in the order they are won, whatever cell they get.
        ASSERT_EQ(piece, jigsaw.PuzzlePieceInfos.Find(number));
        EXPECT_THAT(candidates, Contains(piece->PosCorrect));
        EXPECT_EQ(Game().GetJigSawPieceInfoFromXY(2, false, piece->PosCorrect.x, piece->PosCorrect.y), piece);
        EXPECT_TRUE(Game().IsExitCanTipsPiece(2));
        // A piece held but not completed keeps IsExitCanTipsPiece true, so without this the check
        // after the loop would fail.
        piece->SetCompleted(true);
    }
    EXPECT_FALSE(Game().IsExitCanTipsPiece(2));
    // All 105 cells are taken, so a further win gives a null pointer.
    EXPECT_EQ(Game().GetJigsawPiece(), nullptr);
    EXPECT_EQ(SaveAfterFrame().Get("ModGame.JigsawInfo.2.PuzzlePieceInfo").Count(), jigsaw_board::CellCount);
}

TEST_F(JigsawRewardTest, OnlyALevelOfAPuzzleEarnsAPiece) {
    StartClient();
    // Null both before a level is started and in a level without a puzzle, so callers must check
    // for it.
    EXPECT_EQ(Game().GetJigsawPiece(), nullptr);
    Game().InitLevel(7, LevelType::Normal);
    EXPECT_EQ(Game().GetJigsawPiece(), nullptr);
    Game().InitLevel(GameModule::GuideLevelIndex, LevelType::Normal);
    EXPECT_EQ(Game().GetJigsawPiece()->JigsawID, 1);
}

}  // namespace
}  // namespace tallygrid
