/*
 * Keeps one entry per built board, with its slots and outlines indexed by cell, and loads piece
 * and background pictures on first request. A call that names a jigsaw goes through
 * GetCurBoardIndex to turn its ID into a board ID, then through FindBoard to reach the entry.
 * CreatPuzzleItem must therefore have run for that board first; until then the lookups give null
 * and updates do nothing.
 */
#include "screens/jigsaw/jigsaw_manager.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/templates/binder.h"
#include "engine/templates/template.h"
#include "framework/resources/u_resources.h"
#include "game/player/player_module.h"
#include "screens/jigsaw/jigsaw_piece_in_board_icon_info.h"
#include "screens/jigsaw/kit/texture_utility.h"

namespace tallygrid {
namespace {

SceneObject& PlaceOnCell(const Template& look, SceneObject& picture, std::string_view name, int index) {
    SceneObject& object = look.Instantiate(&picture);
    object.SetName(fmt::format("{}{}", name, index));
    object.SetSize(jigsaw_board::PieceSize);
    object.SetAnchoredPosition(jigsaw_board::Position(jigsaw_board::GetXYFromID(index)));
    return object;
}

}  // namespace

void JigsawManager::CreatPuzzleItem(int boardID, SceneObject& parent) {
    // Boards whose picture is gone are dropped first, because GetCurBoardIndex relies on the
    // number of entries and on which one is in front.
    std::erase_if(_boards, [](const Board& board) { return !board.Picture; });
    Board board{boardID, parent, {}, {}};
    // The outlines are created before the slots, which puts them beneath.
    for (int index = 0; index < jigsaw_board::CellCount; ++index) {
        board.Shadows.emplace_back(PlaceOnCell(*shadoperfab, parent, "shadown", index));
    }
    // The first slot lies on top, so that a piece covers the drop shadows of those above and right of it.
    board.Slots.resize(jigsaw_board::CellCount);
    for (int index = jigsaw_board::CellCount - 1; index >= 0; --index) {
        auto& slot = PlaceOnCell(*perfab, parent, "jigsaw", index).Require<JigsawPieceInBoardIconInfo>();
        // Init finds its piece through the cell that id gives, so id has to be set before.
        slot.id = index;
        slot.Init(boardID);
        board.Slots[index] = slot;
    }
    _boards.push_back(std::move(board));
}

bool JigsawManager::IsInitSuccesful() const {
    // Only one board is looked for: with a count of 2, the board with ID 2.
    return FindBoard(PlayerModule::JigsawLoopNums()) != nullptr;
}

void JigsawManager::UpdateJigsawBoardInfo(int jigsawID) const {
    const Board* board = FindBoard(GetCurBoardIndex(jigsawID));
    if (!board) return;
    for (const auto& slot : board->Slots) {
        // A slot can be gone while its board is still listed, since stale boards are removed only
        // when another is built.
        if (slot) slot->Init(jigsawID);
    }
}

// With boards 1 and 2 in turn, jigsaw 3 gives (3 - 1) % 2 = 0 and lands on board 1, while jigsaw 4
// gives 1 and lands on board 2, or yields 0 if only board 1 is built.
int JigsawManager::GetCurBoardIndex(int jigsawID) const {
    if (_boards.empty()) return 0;
    // A collection that another screen covers cannot be counted.
    const int boardsInTurn = std::max(PlayerModule::JigsawLoopNums(), static_cast<int>(_boards.size()));
    if (boardsInTurn == 1) return jigsawID;
    const int firstBoardID = _boards.front().ID;
    if ((jigsawID - firstBoardID) % boardsInTurn == 0) return firstBoardID;
    return canRefreshJigsawInfo() ? _boards[1].ID : 0;
}

JigsawPieceInBoardIconInfo* JigsawManager::GetJigsawBoardInfo(int jigsawID, int x, int y) const {
    const Board* board = FindBoard(GetCurBoardIndex(jigsawID));
    if (!board || !jigsaw_board::Contains({x, y})) return nullptr;
    return board->Slots[jigsaw_board::IndexOf({x, y})].Get();
}

SceneObject* JigsawManager::GetShadowObject(int jigsawID, int x, int y) const {
    const Board* board = FindBoard(GetCurBoardIndex(jigsawID));
    if (!board || !jigsaw_board::Contains({x, y})) return nullptr;
    return board->Shadows[jigsaw_board::IndexOf({x, y})].Get();
}

SpritePtr JigsawManager::GetJigsawPieceSpriteFromXY(int jigsawID, int x, int y) {
    // The lookup adds a null entry for a new ID. If loading yields nothing, the entry stays null
    // and the next call tries again.
    std::shared_ptr<SpriteAtlas>& atlas = spriteBlockDic[jigsawID];
    if (!atlas) {
        const std::string path = fmt::format("JigsawAtlas/_Atlas{}", jigsawID);
        atlas = AssetCast<SpriteAtlas>(assets::LoadBuiltIn(path, SpriteAtlas::Kind));
    }
    if (!atlas || !jigsaw_board::Contains({x, y})) return nullptr;
    return atlas->Sprites().at(jigsaw_board::IndexOf({x, y}));
}

SpritePtr JigsawManager::GetBackGroundTexture2D(int jigsawID) {
    SpritePtr& picture = bgSpriteDic[jigsawID];
    if (!picture) {
        picture = UResources::Load<Sprite>(fmt::format("JigsawBackGround/TxtJigsawBackGround{}", jigsawID));
    }
    return picture;
}

Bitmap JigsawManager::CreatScaleTexture(const Bitmap& picture) {
    constexpr int Side = static_cast<int>(jigsaw_board::BoardSize);
    constexpr int Margin = static_cast<int>(jigsaw_board::Margin);
    return TextureUtility::Crop(picture, {Margin, Margin, Side, Side});
}

void JigsawManager::Bind(Binder& bind) {
    bind.Value("perfab", perfab);
    bind.Value("shadoperfab", shadoperfab);
}

void JigsawManager::OnUpdate() {
    if (input::KeyWentDown("M")) log::Info("{}", PlayerModule::JigsawLoopNums());
}

// The pointer goes into _boards, so it must not be kept across CreatPuzzleItem, which erases and
// appends entries.
const JigsawManager::Board* JigsawManager::FindBoard(int boardID) const {
    const auto found = std::ranges::find(_boards, boardID, &Board::ID);
    return found == _boards.end() ? nullptr : &*found;
}

}  // namespace tallygrid
