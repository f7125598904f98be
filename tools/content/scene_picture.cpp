#include "content/scene_picture.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/emoji_font.h"
#include "content/files.h"

namespace tallygrid::content {
namespace {

namespace fs = std::filesystem;

constexpr int Opaque = 255;

Bitmap DrawSvg(const fs::path& file, int width, const Place& place) {
    try {
        return Bitmap::FromSvg(ReadFile(file), width, 0);
    } catch (const std::runtime_error& error) {
        throw ContentError(place, error.what());
    }
}

// The mean of the pixels within `radius` of a point, the nearer and the more opaque counting for more.
Pixel SampleAround(const Bitmap& source, float centreX, float centreY, float radius) {
    float red = 0, green = 0, blue = 0, alpha = 0, weights = 0;
    for (int y = static_cast<int>(std::ceil(centreY - radius)); y < centreY + radius; ++y) {
        for (int x = static_cast<int>(std::ceil(centreX - radius)); x < centreX + radius; ++x) {
            const float weight = (radius - std::abs(x - centreX)) * (radius - std::abs(y - centreY));
            weights += weight;
            if (x < 0 || y < 0 || x >= source.Width || y >= source.Height) continue;
            const Pixel pixel = source.At(x, y);
            const float cover = weight * pixel.A;
            red += cover * pixel.R;
            green += cover * pixel.G;
            blue += cover * pixel.B;
            alpha += cover;
        }
    }
    if (alpha <= 0) return {};
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
    return {byte(red / alpha), byte(green / alpha), byte(blue / alpha), byte(alpha / weights)};
}

Bitmap ScaleToWidth(const Bitmap& source, int width) {
    const float step = static_cast<float>(source.Width) / width;
    Bitmap scaled(width, static_cast<int>(std::ceil(source.Height / step)));
    for (int y = 0; y < scaled.Height; ++y) {
        for (int x = 0; x < scaled.Width; ++x) {
            scaled.At(x, y) =
                SampleAround(source, (x + 0.5f) * step - 0.5f, (y + 0.5f) * step - 0.5f, std::max(step, 1.f));
        }
    }
    return scaled;
}

void Mirror(Bitmap& picture) {
    for (int y = 0; y < picture.Height; ++y)
        std::reverse(&picture.At(0, y), &picture.At(0, y) + picture.Width);
}

void Stamp(Bitmap& scene, const Bitmap& figure, int centreX, int centreY) {
    const int left = centreX - figure.Width / 2;
    const int top = centreY - figure.Height / 2;
    for (int y = std::max(top, 0); y < std::min(top + figure.Height, scene.Height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + figure.Width, scene.Width); ++x) {
            const Pixel over = figure.At(x - left, y - top);
            if (over.A == 0) continue;
            Pixel& under = scene.At(x, y);
            under.R += (over.R - under.R) * over.A / Opaque;
            under.G += (over.G - under.G) * over.A / Opaque;
            under.B += (over.B - under.B) * over.A / Opaque;
        }
    }
}

void PlaceFigures(Bitmap& scene, const SourceLine& line, const fs::path& figures, EmojiFont& font) {
    std::vector<std::string> words = line.Words();
    const bool mirrored = std::erase(words, "mirrored") > 0;
    if (words.size() < 3) throw ContentError(line.At, "expected a figure, its width and its centres");
    const std::string& name = words[0];
    const int width = ParseInt(words[1], line.At);
    if (width < 1 || width > SceneSide) throw ContentError(line.At, "the width does not fit the scene");

    Bitmap figure = name.starts_with("U+")
                        ? ScaleToWidth(font.Glyph(ParseInt(name.substr(2), line.At, 16), line.At), width)
                        : DrawSvg(figures / (name + ".svg"), width, line.At);
    if (mirrored) Mirror(figure);
    for (const std::string& word : std::span(words).subspan(2)) {
        const std::vector<std::string> centre = Split(word, ',');
        if (centre.size() != 2) throw ContentError(line.At, fmt::format("\"{}\" is not a centre x,y", word));
        Stamp(scene, figure, ParseInt(centre[0], line.At), ParseInt(centre[1], line.At));
    }
}

}  // namespace

Bitmap PaintScene(const fs::path& backdrop, std::span<const SourceLine> lines) {
    Bitmap scene = DrawSvg(backdrop, SceneSide, {backdrop});
    if (scene.Height != SceneSide) throw ContentError({backdrop}, "the backdrop is not square");
    for (Pixel& pixel : scene.Pixels) {
        if (pixel.A < Opaque / 2) throw ContentError({backdrop}, "the backdrop has a hole");
        pixel.A = Opaque;
    }

    EmojiFont font;
    for (const SourceLine& line : lines) PlaceFigures(scene, line, backdrop.parent_path() / "figures", font);
    return scene;
}

}  // namespace tallygrid::content
