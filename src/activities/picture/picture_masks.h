#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/graphics/image.h"
#include "game/progress/collection_infos.h"

namespace tallygrid {

// The numbered tiles that hide an activity's picture, one for each level. They divide this object's rectangle
// into an even grid, and points are in its space.
//
// Attribute: puzzleMaskPrefab, a tile's template.
class PictureMasks : public Component {
public:
    // Covers the places of the pieces that are still missing.
    void InitPuzzleMask(const ActivityPictureInfo& picture);
    SceneObject& MaskOf(int itemIndex) const { return puzzleMasks.at(itemIndex)->Object(); }

    // The edges count as inside.
    bool isInMask(int itemIndex, Vec2 itemPos) const;
    // Darkens the tiles under the point, and no others.
    void CheckMaskGray(Vec2 itemPos);
    void ClearGray();

    void Bind(Binder& bind) override;

private:
    void SetMaskCount(int count);

    TemplatePtr puzzleMaskPrefab;
    std::vector<Ref<Image>> puzzleMasks;
};

}  // namespace tallygrid
