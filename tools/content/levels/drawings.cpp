/*
 * Reads a text file into drawings in one pass from top to bottom. ReadDrawings decides by each
 * heading line, and ReadDrawing consumes the square of rows below a drawing's heading. The colour
 * table fills up during the pass, so a colour must stand above the drawings that use it, and a
 * later line for the same letter changes it only for those below. Bad input ends the pass with an
 * exception.
 */
#include "content/levels/drawings.h"

#include <span>

#include <fmt/format.h>

#include "content/levels/line_solver.h"
#include "content/source_lines.h"

namespace tallygrid::content {
namespace {

using Colours = std::map<char, Pixel>;

bool IsCapital(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

void AddColour(Colours& colours, const std::string& letter, const std::string& hex, const Place& place) {
    constexpr size_t HexDigits = 6;
    if (letter.size() != 1 || !IsCapital(letter[0]) || hex.size() != HexDigits) {
        throw ContentError(place, "a colour needs a capital letter and RRGGBB");
    }
    const int rgb = ParseInt(hex, place, 16);
    // The cast keeps the low byte: for ff8000, a shift by 8 leaves ff80, of which green gets 80,
    // or 128.
    const auto channel = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    const Pixel colour{channel(16), channel(8), channel(0), 255};
    colours[letter[0]] = colour;
    // A small letter paints the same colour but leaves its cell empty in the answer.
    colours[static_cast<char>(letter[0] - 'A' + 'a')] = colour;
}

// The first of the `following` lines sets the side.
Drawing ReadDrawing(const Place& heading, std::span<const SourceLine> following, const Colours& colours) {
    const int side = following.empty() ? 0 : static_cast<int>(following.front().Text.size());
    // The last test keeps the row index in range below, where rows are read without looking for
    // the end of the file.
    if (side == 0 || side > LargestSide || side > std::ssize(following)) {
        throw ContentError(heading, "a drawing must be a square that fits a board");
    }
    Drawing drawing{heading, Grid(side), Bitmap(side, side)};
    for (int y = 0; y < side; ++y) {
        const auto& [place, cells] = following[y];
        if (std::ssize(cells) != side)
            throw ContentError(place, fmt::format("expected a row of {} cells", side));
        for (int x = 0; x < side; ++x) {
            if (!colours.contains(cells[x]))
                throw ContentError(place, fmt::format("there is no colour {}", cells[x]));
            drawing.Picture.At(x, y) = colours.at(cells[x]);
            // Flip can only fill here, since the grid starts empty and each cell is visited once.
            if (IsCapital(cells[x])) drawing.Answer.Flip(x, y);
        }
    }
    return drawing;
}

}  // namespace

std::map<std::string, Drawing> ReadDrawings(const std::filesystem::path& file) {
    const std::vector<SourceLine> lines = ReadLines(file);
    Colours colours = {{'.', Pixel{}}};
    std::map<std::string, Drawing> drawings;
    for (size_t next = 0; next < lines.size();) {
        const SourceLine& line = lines[next++];
        const std::vector<std::string> words = line.Words();
        if (words.size() == 3 && words[0] == "colour") {
            AddColour(colours, words[1], words[2], line.At);
        } else if (words.size() == 2 && words[0] == "drawing") {
            if (drawings.contains(words[1])) throw ContentError(line.At, "this subject is drawn twice");
            drawings[words[1]] = ReadDrawing(line.At, std::span(lines).subspan(next), colours);
            // ReadDrawing has thrown unless that many rows were left, so this stays within the
            // file.
            next += drawings[words[1]].Answer.Side();
        } else {
            throw ContentError(line.At, "expected a colour or a drawing");
        }
    }
    return drawings;
}

}  // namespace tallygrid::content
