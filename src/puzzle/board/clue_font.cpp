#include "puzzle/board/clue_font.h"

#include <algorithm>

namespace tallygrid {
namespace {

// A digit or a blank is about half as wide as the font is high.
constexpr float CharactersPerFontSize = 2;

}  // namespace

int ClueFontSize(const std::vector<std::string>& rowClues, const std::vector<std::string>& colClues,
                 Vec2 rowStrip, float colTextHeight, float textPercent) {
    float fontSize = rowStrip.y * textPercent;
    for (const std::string& clues : rowClues) {
        fontSize = std::min(fontSize, CharactersPerFontSize * rowStrip.x / static_cast<float>(clues.size()));
    }
    for (const std::string& clues : colClues) {
        const auto lines = std::ranges::count(clues, '\n') + 1;
        fontSize = std::min(fontSize, colTextHeight / static_cast<float>(lines));
    }
    return static_cast<int>(fontSize);
}

}  // namespace tallygrid
