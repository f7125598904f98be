/*
 * Chooses a background colour by how many of a subject's edge pixels would blend into it, then
 * fills the clear pixels with it. The outline is gathered before the painting, while alpha 0 still
 * tells the background from the subject.
 */
#include "content/levels/backdrop.h"

#include <algorithm>
#include <array>

#include "content/levels/palette.h"

namespace tallygrid::content {
namespace {

constexpr std::array<Pixel, 5> Pastels = {{
    {0xcf, 0xe9, 0xfb, 255},
    {0xff, 0xf0, 0xc9, 255},
    {0xd6, 0xf2, 0xdc, 255},
    {0xfd, 0xdf, 0xe3, 255},
    {0xe3, 0xe0, 0xfb, 255},
}};

// For pale subjects.
constexpr std::array<Pixel, 3> DeepColours = {{
    {0x5a, 0x9f, 0xd8, 255},
    {0x4f, 0xa8, 0x9a, 255},
    {0x4a, 0x51, 0x96, 255},
}};

std::vector<Pixel> OutlineOf(const Bitmap& subject) {
    // A spot beyond the picture does not count as clear, so a subject cut off by the border gains
    // no outline there.
    const auto isClear = [&subject](int x, int y) {
        return x >= 0 && y >= 0 && x < subject.Width && y < subject.Height && subject.At(x, y).A == 0;
    };
    std::vector<Pixel> outline;
    for (int y = 0; y < subject.Height; ++y) {
        for (int x = 0; x < subject.Width; ++x) {
            const bool besideClear =
                isClear(x - 1, y) || isClear(x + 1, y) || isClear(x, y - 1) || isClear(x, y + 1);
            if (besideClear && !isClear(x, y)) outline.push_back(subject.At(x, y));
        }
    }
    return outline;
}

Pixel ChooseBackdrop(const std::vector<Pixel>& outline, int variety) {
    constexpr int LeastDistance = 42;
    constexpr int ToleratedPercent = 8;
    std::vector<Pixel> choices(Pastels.begin(), Pastels.end());
    // Rotating changes which pastel is tried first: a variety of 7 starts at the third. The deep
    // colours stay last.
    std::ranges::rotate(choices, choices.begin() + variety % Pastels.size());
    choices.insert(choices.end(), DeepColours.begin(), DeepColours.end());

    const auto lostPixels = [&outline](Pixel backdrop) {
        const auto blendsIn = [backdrop](Pixel edge) {
            return ColourDistance(edge, backdrop) < LeastDistance;
        };
        // Losses up to 8 percent count as equal: with 200 outline pixels, losing 3 or 16 both
        // score 16. The first of equal choices wins, so variety decides between good pastels, and
        // a deep colour must beat all of them.
        return std::max(std::ranges::count_if(outline, blendsIn),
                        std::ssize(outline) * ToleratedPercent / 100);
    };
    return std::ranges::min(choices, {}, lostPixels);
}

}  // namespace

Bitmap OnBackdrop(Bitmap subject, int variety) {
    const Pixel backdrop = ChooseBackdrop(OutlineOf(subject), variety);
    for (Pixel& pixel : subject.Pixels) {
        // Partly transparent pixels keep their colour and alpha.
        if (pixel.A == 0) pixel = backdrop;
    }
    return subject;
}

}  // namespace tallygrid::content
