#pragma once

#include <map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/graphics/bitmap.h"
#include "framework/util/singleton.h"
#include "game/progress/jigsaw_board.h"

namespace tallygrid {

class JigsawPieceInBoardIconInfo;

// Builds the slots of the jigsaw boards and finds them again, and keeps the pictures of the jigsaws and of
// their pieces. The collection shows all jigsaws on two boards in turn; a board is known by the ID of the
// jigsaw for which it was built.
//
// Attributes: perfab and shadoperfab, the templates of a slot and of the outline below it.
class JigsawManager : public Singleton<JigsawManager> {
public:
    // Builds the slots and outlines of a board as children of its picture.
    void CreatPuzzleItem(int boardID, SceneObject& parent);
    // Every board of the collection is built.
    bool IsInitSuccesful() const;
    // More than one board is built, so that one may come to show another jigsaw.
    bool canRefreshJigsawInfo() const { return _boards.size() > 1; }
    // Makes the slots show the jigsaw's pieces as they are recorded.
    void UpdateJigsawBoardInfo(int jigsawID) const;

    // The ID of the board whose turn it is to show the jigsaw; 0 while that one is not built.
    int GetCurBoardIndex(int jigsawID) const;
    // Null while the jigsaw's board is not built, and for a cell that is off the board.
    JigsawPieceInBoardIconInfo* GetJigsawBoardInfo(int jigsawID, int x, int y) const;
    SceneObject* GetShadowObject(int jigsawID, int x, int y) const;
    static JigsawPiecePos GetXYFromID(int index) { return jigsaw_board::GetXYFromID(index); }

    // Null for a cell that is off the board, and for a jigsaw without pictures.
    SpritePtr GetJigsawPieceSpriteFromXY(int jigsawID, int x, int y);
    SpritePtr GetBackGroundTexture2D(int jigsawID);
    // A jigsaw's picture without its margin.
    static Bitmap CreatScaleTexture(const Bitmap& picture);

    void Bind(Binder& bind) override;

private:
    // The lists are in the order of the cells.
    struct Board {
        int ID;
        Ref<SceneObject> Picture;
        std::vector<Ref<JigsawPieceInBoardIconInfo>> Slots;
        std::vector<Ref<SceneObject>> Shadows;
    };

    void OnUpdate() override;
    const Board* FindBoard(int boardID) const;

    TemplatePtr perfab;
    TemplatePtr shadoperfab;
    // In the order in which they were built.
    std::vector<Board> _boards;
    std::map<int, std::shared_ptr<SpriteAtlas>> spriteBlockDic;
    std::map<int, SpritePtr> bgSpriteDic;
};

}  // namespace tallygrid
