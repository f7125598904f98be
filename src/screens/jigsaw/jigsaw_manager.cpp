#include "screens/jigsaw/jigsaw_manager.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "framework/resources/u_resources.h"
#include "game/progress/jigsaw_board.h"

namespace tallygrid {

SpritePtr JigsawManager::GetJigsawPieceSpriteFromXY(int jigsawID, int x, int y) {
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

}  // namespace tallygrid
