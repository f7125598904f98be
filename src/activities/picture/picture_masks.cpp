/*
 * Lays numbered tiles over a picture, hides those whose pieces are placed, and tells which tile a
 * point falls on. InitPuzzleMask sets the number, size and place of the tiles, and the hit test
 * and the darkening then work from those.
 */
#include "activities/picture/picture_masks.h"

#include "client/core/client.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "engine/templates/template.h"
#include "game/progress/game_module.h"

namespace tallygrid {
namespace {

constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void PictureMasks::InitPuzzleMask(const ActivityPictureInfo& picture) {
    Object().SetActive(!picture.IsCompleted);
    if (picture.IsCompleted) return;

    const ActivityPictureData& data = *picture.Data;
    SetMaskCount(data.LevelAmount);
    const Vec2 area = Object().Size();
    // The grid is the smallest square that holds all levels: 8 or 9 levels give a side of 3, and
    // 10 give 4.
    const float side = std::ceil(std::sqrt(static_cast<float>(data.LevelAmount)));
    for (int k = 0; k < data.LevelAmount; ++k) {
        const Vec2 share = Client::Ins->Game->GetActivityPictureLevelData(data.LevelStartID + k)->Pos;
        SceneObject& mask = MaskOf(k);
        // With 3 pieces placed, tiles 0 to 2 are hidden and the rest stay.
        mask.SetActive(k >= picture.FinishLevelNum);
        mask.SetSize(area / side);
        // The share is measured from a corner with y downwards, while positions are measured from
        // the centre with y upwards. A share of (0.25, 0.25) becomes (-0.25, 0.25) of the area.
        mask.SetLocalPosition(Vec2(share.x - 0.5f, 0.5f - share.y) * area);
    }
    ClearGray();
}

bool PictureMasks::isInMask(int itemIndex, Vec2 itemPos) const {
    const SceneObject& mask = MaskOf(itemIndex);
    const Vec2 offset = itemPos - mask.LocalPosition();
    // The position is the tile's centre, so half its size reaches each edge.
    return std::abs(offset.x) <= mask.Width() / 2 && std::abs(offset.y) <= mask.Height() / 2;
}

void PictureMasks::CheckMaskGray(Vec2 itemPos) {
    for (int k = 0; k < std::ssize(puzzleMasks); ++k) {
        puzzleMasks[k]->SetColor(isInMask(k, itemPos) ? Gray : Color::White());
    }
}

void PictureMasks::ClearGray() {
    for (const Ref<Image>& mask : puzzleMasks) mask->SetColor(Color::White());
}

void PictureMasks::Bind(Binder& bind) {
    if (!bind.Value("puzzleMaskPrefab", puzzleMaskPrefab))
        bind.Fail("the masks need the attribute \"puzzleMaskPrefab\"");
}

// Tiles are reused from picture to picture, and just the difference is destroyed or created.
void PictureMasks::SetMaskCount(int count) {
    while (std::ssize(puzzleMasks) > count) {
        puzzleMasks.back()->Object().Destroy();
        puzzleMasks.pop_back();
    }
    while (std::ssize(puzzleMasks) < count) {
        SceneObject& mask = puzzleMaskPrefab->Instantiate(&Object());
        puzzleMasks.push_back(mask.Require<Image>());
        // Read after the push, so the tile at index 0 is numbered 1.
        const std::string number = std::to_string(puzzleMasks.size());
        mask.SetName(mask.Name() + number);
        mask.GetComponentInChildren<Text>()->SetText(number);
    }
}

}  // namespace tallygrid
