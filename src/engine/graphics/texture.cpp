/*
 * Holds a picture and keeps track of what was written to it. One rectangle gathers the changes
 * until TakeChanges hands it over and clears it, while the version and the list of latest writes
 * serve callers that remember which version they saw last. Reading, writing and greying go through
 * Picture, which decodes on first need.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <utility>

namespace tallygrid {
namespace {

constexpr size_t WritesKept = 32;

}  // namespace

Texture::Texture(Bitmap picture, Filter filter)
    : _picture(std::move(picture)),
      _size(_picture.Width, _picture.Height),
      _filter(filter),
      _changes{Vec2(0), _size} {}

Texture::Texture(Vec2 size, std::function<Bitmap()> decode, Filter filter)
    : _decode(std::move(decode)), _size(size), _filter(filter), _changes{Vec2(0), _size} {}

const Bitmap& Texture::Picture() const {
    if (_decode) _picture = std::exchange(_decode, nullptr)();
    return _picture;
}

void Texture::Write(int x, int y, const Bitmap& part) {
    // Decoding has to come first, or it would later replace what is written here.
    Picture();
    for (int row = 0; row < part.Height; ++row) {
        std::copy_n(&part.At(0, row), part.Width, &_picture.At(x, y + row));
    }
    const Rect written{{x, y}, {x + part.Width, y + part.Height}};
    _changes = _changes.IsEmpty() ? written : _changes.Union(written);
    ++_version;
    _written.push_back(written);
    if (_written.size() > WritesKept) _written.pop_front();
}

bool Texture::IsWrittenSince(int version, const Rect& texels) const {
    // Each write adds one version and one rectangle. At version 40, a caller that saw 38 has the
    // last two tested, while one that saw 5 is 35 behind, more than the 32 kept.
    const auto count = static_cast<size_t>(_version - version);
    if (count > _written.size()) return true;
    return std::any_of(_written.end() - static_cast<std::ptrdiff_t>(count), _written.end(),
                       [&](const Rect& written) { return written.Overlaps(texels); });
}

Rect Texture::TakeChanges() {
    return std::exchange(_changes, {});
}

const std::shared_ptr<Texture>& Texture::Greyed() {
    if (!_greyed) _greyed = std::make_shared<Texture>(Picture().Greyed(), _filter);
    return _greyed;
}

Region Region::Part(Vec2 min, Vec2 max) const {
    // Shares count from the bottom and texels from the top, so the lower half, 0 to 0.5, becomes
    // 0.5 to 1.
    return {Source, {Texels.At({min.x, 1 - max.y}), Texels.At({max.x, 1 - min.y})}};
}

}  // namespace tallygrid
