#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// Keeps the pictures of the jigsaws and of their pieces.
class JigsawManager : public Singleton<JigsawManager> {
public:
    // Null for a cell that is off the board, and for a jigsaw without pictures.
    SpritePtr GetJigsawPieceSpriteFromXY(int jigsawID, int x, int y);
    SpritePtr GetBackGroundTexture2D(int jigsawID);

private:
    std::map<int, std::shared_ptr<SpriteAtlas>> spriteBlockDic;
    std::map<int, SpritePtr> bgSpriteDic;
};

}  // namespace tallygrid
