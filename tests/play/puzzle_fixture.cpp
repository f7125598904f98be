#include "play/puzzle_fixture.h"

#include "client/core/client.h"
#include "engine/scene/screen.h"
#include "game/progress/game_module.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {

int PuzzleFixture::LevelOfSide(int side) {
    for (const LevelInfo* level : Client::Ins->Game->LevelInfos.Values()) {
        if (level->Data->Size == side && level->LevelIndex != GameModule::GuideLevelIndex)
            return level->LevelIndex;
    }
    throw std::logic_error(fmt::format("no level has the side {}", side));
}

void PuzzleFixture::OpenLevel(int id, LevelType type) {
    GameModule& game = *Client::Ins->Game;
    const LevelInfo* level = game.GetLevelInfo(id, type);
    const bool isReplay = level && level->isCompleted && !level->isResolving;
    game.InitLevel(id, type);
    GameBoard::Show(isReplay);
    Game().RunFrames(2);
}

const GameData& PuzzleFixture::Puzzle() {
    const GameData* puzzle = GameBoard::Ins()->Game();
    return puzzle ? *puzzle : throw std::logic_error("the play screen has no puzzle");
}

Vec2 PuzzleFixture::CenterOfCell(BLpoint cell) {
    const Ref<BlockManager> board = GameBoard::Ins()->Board();
    return screen::ToPixels(board->GetOneBlock(cell).Object().ScreenPosition());
}

std::vector<std::string> PuzzleFixture::Marks() {
    std::vector<std::string> rows(Puzzle().Size());
    for (const BLpoint cell : Puzzle().Answer().Cells()) {
        const SceneObject& shown = GameBoard::Ins()->Board()->GetOneBlock(cell).Object();
        const char other = shown.Find("X")->IsActiveSelf() ? 'x' : '.';
        rows[cell.x] += shown.Find("Black")->IsActiveSelf() ? '#' : other;
    }
    return rows;
}

void PuzzleFixture::Stroke(BLpoint from, BLpoint to) {
    Game().Down(0, CenterOfCell(from));
    Game().Move(0, CenterOfCell(to));
    Game().Up(0);
}

void PuzzleFixture::SolveLevel() {
    const GameData puzzle = Puzzle();
    for (int row = 0; row < puzzle.Size(); ++row) {
        const auto isMissing = [&](int col) {
            return col < puzzle.Size() && puzzle.Answer()[{row, col}] &&
                   puzzle.BlockTypes()[{row, col}] != BlockType::Black;
        };
        for (int col = 0; col < puzzle.Size(); ++col) {
            if (!isMissing(col)) continue;
            const int first = col;
            while (isMissing(col + 1)) ++col;
            Stroke({row, first}, {row, col});
        }
    }
    ASSERT_TRUE(Puzzle().AreAllLinesFinished());
}

}  // namespace tallygrid
