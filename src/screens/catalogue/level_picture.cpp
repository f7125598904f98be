/*
 * Sets a level's sprite at once, but puts off reading its edge pixels until the component is live.
 * `_isGroundShown` carries that debt from `Show` to `OnEnable`. It starts true, so enabling before
 * the first `Show` paints nothing.
 */
#include "screens/catalogue/level_picture.h"

#include <array>
#include <map>

#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

// The commonest colour along the picture's edge, which the subject reaches only here and there.
Color GroundOf(const Sprite& picture) {
    const Region region = picture.RegionFor(picture.Size());
    const glm::ivec2 first(region.Texels.Min);
    // `Max` lies one past the last texel: a region from 0 to 64 has its last at 63.
    const glm::ivec2 last = glm::ivec2(region.Texels.Max) - 1;
    const Bitmap& sheet = region.Source->Picture();
    std::map<std::array<int, 3>, int> counts;
    // One counter walks all four sides, so the region must be square. A side of 64 gives 256
    // samples, with each corner counted twice.
    for (int i = 0; i <= last.x - first.x; ++i) {
        for (const Pixel pixel : {sheet.At(first.x + i, first.y), sheet.At(first.x + i, last.y),
                                  sheet.At(first.x, first.y + i), sheet.At(last.x, first.y + i)}) {
            ++counts[{pixel.R, pixel.G, pixel.B}];
        }
    }
    // On a tie the first entry wins, which is the lowest in red, then green, then blue.
    const auto commonest =
        std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    const auto [red, green, blue] = commonest->first;
    return Color::FromBytes(red, green, blue);
}

}  // namespace

void LevelPicture::Show(const LevelData& level) {
    if (!_atlas) _atlas = Atlas::Load("Atlas/PuzzleLevel");
    _picture = _atlas->GetSprite(level.Path);
    _pixels->SetSprite(_picture);
    _isGroundShown = false;
    if (IsLive()) ShowGround();
}

void LevelPicture::OnEnable() {
    if (!_isGroundShown) ShowGround();
}

void LevelPicture::ShowGround() {
    // A level without a sprite gets a white ground.
    Object().Require<Image>().SetColor(_picture ? GroundOf(*_picture) : Color::White());
    _isGroundShown = true;
}

void LevelPicture::Bind(Binder& bind) {
    bind.Field("Pixels", _pixels);
}

}  // namespace tallygrid
