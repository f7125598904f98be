#include "screens/catalogue/level_picture.h"

#include <array>

#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

// The subject may reach into a corner, but the ground is paler than any of it.
Color GroundOf(const Sprite& picture) {
    const Region region = picture.RegionFor(picture.Size());
    const glm::ivec2 first(region.Texels.Min);
    const glm::ivec2 last = glm::ivec2(region.Texels.Max) - 1;
    const Bitmap& sheet = region.Source->Picture();
    const std::array corners{sheet.At(first.x, first.y), sheet.At(last.x, first.y), sheet.At(first.x, last.y),
                             sheet.At(last.x, last.y)};
    const Pixel palest =
        std::ranges::max(corners, {}, [](Pixel pixel) { return pixel.R + pixel.G + pixel.B; });
    return Color::FromBytes(palest.R, palest.G, palest.B);
}

}  // namespace

void LevelPicture::Show(const LevelData& level) {
    if (!_atlas) _atlas = Atlas::Load("Atlas/PuzzleLevel");
    const SpritePtr picture = _atlas->GetSprite(level.Path);
    _pixels->SetSprite(picture);
    Object().Require<Image>().SetColor(picture ? GroundOf(*picture) : Color::White());
}

void LevelPicture::Bind(Binder& bind) {
    bind.Field("Pixels", _pixels);
}

}  // namespace tallygrid
