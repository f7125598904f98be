#include "content/levels/two_tone.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <numeric>

#include "content/levels/line_solver.h"

namespace tallygrid::content {
namespace {

constexpr int Clear = PalettePicture::Clear;
constexpr std::pair<int, int> Neighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The colours whose cells stay empty.
using Holes = std::bitset<MostColours>;

// A cell of the subject that is not on its outline.
bool IsInside(const PalettePicture& art, int x, int y) {
    return art.At(x, y) != Clear && std::ranges::none_of(Neighbours, [&](std::pair<int, int> step) {
               return art.At(x + step.first, y + step.second) == Clear;
           });
}

// Rates choices of holes: a border between filled and empty gains where the colours differ much, and loses
// where it would cut through an even area. Light colours make better holes than dark ones, and a
// bare silhouette, which is dull to solve, loses too.
class HoleRating {
public:
    explicit HoleRating(const PalettePicture& art) {
        for (int y = 0; y < art.Height; ++y) {
            for (int x = 0; x < art.Width; ++x) {
                if (IsInside(art, x, y)) AddCell(art, x, y);
            }
        }
    }

    // Whether each of the colours occurs inside the outline.
    bool Offers(Holes holes) const {
        for (int colour = 0; colour < MostColours; ++colour) {
            if (holes[colour] && _cells[colour] == 0) return false;
        }
        return true;
    }

    int Of(Holes holes) const {
        constexpr int WantedHolePercent = 25;
        constexpr int LossPerMissingHole = 25;
        int missingHoles = std::reduce(_cells.begin(), _cells.end()) * WantedHolePercent / 100;
        int rating = 0;
        for (int hole = 0; hole < MostColours; ++hole) {
            if (!holes[hole]) continue;
            missingHoles -= _cells[hole];
            rating += _alone[hole];
            for (int other = 0; other < MostColours; ++other) {
                if (!holes[other]) rating += _beside[hole][other];
            }
        }
        return rating - std::max(0, missingHoles) * LossPerMissingHole;
    }

private:
    void AddCell(const PalettePicture& art, int x, int y) {
        constexpr int FaintBorder = 18;
        constexpr int StrongBorder = 110;
        constexpr int NeutralBrightness = 185;
        constexpr int BrightnessPerPoint = 5;
        const int colour = art.At(x, y);
        ++_cells[colour];
        _alone[colour] += (Brightness(art.Palette[colour]) - NeutralBrightness) / BrightnessPerPoint;
        for (const auto& [stepX, stepY] : Neighbours) {
            const int other = art.At(x + stepX, y + stepY);
            const int distance = ColourDistance(art.Palette[colour], art.Palette[other]);
            const int gain = std::min(distance, StrongBorder) - FaintBorder;
            (IsInside(art, x + stepX, y + stepY) ? _beside[colour][other] : _alone[colour]) += gain;
        }
    }

    std::array<int, MostColours> _cells{};
    std::array<int, MostColours> _alone{};
    std::array<std::array<int, MostColours>, MostColours> _beside{};
};

std::vector<Holes> HolesBestFirst(const PalettePicture& art) {
    const HoleRating rating(art);
    std::vector<std::pair<int, unsigned>> rated;
    for (unsigned holes = 0; holes < 1u << art.Palette.size(); ++holes) {
        if (rating.Offers(holes)) rated.emplace_back(rating.Of(holes), holes);
    }
    std::ranges::sort(rated, std::greater());
    std::vector<Holes> choices;
    for (const auto& choice : rated) choices.emplace_back(choice.second);
    return choices;
}

Grid GridWithHoles(const PalettePicture& art, Holes holes) {
    Grid grid(art.Width);
    for (int y = 0; y < art.Height; ++y) {
        for (int x = 0; x < art.Width; ++x) {
            const int colour = art.At(x, y);
            if (colour != Clear && !(holes[colour] && IsInside(art, x, y))) grid.Flip(x, y);
        }
    }
    return grid;
}

// Of the grids that differ in one undecided cell of the subject, that which leaves the least undecided.
Grid BestFlip(const Grid& grid, const Grid& undecided, const PalettePicture& art) {
    Grid best = grid;
    int fewest = undecided.FilledCount();
    for (int y = 0; y < grid.Side() && fewest > 0; ++y) {
        for (int x = 0; x < grid.Side() && fewest > 0; ++x) {
            if (!undecided.Filled(x, y) || art.At(x, y) == Clear) continue;
            Grid flipped = grid;
            flipped.Flip(x, y);
            const int left = SolveByLines(flipped).Undecided.FilledCount();
            if (left >= fewest) continue;
            fewest = left;
            best = flipped;
        }
    }
    return best;
}

std::optional<Grid> Mended(Grid grid, const PalettePicture& art) {
    constexpr int CellsOfSidePerFlip = 4;
    constexpr int MostUndecided = 120;
    for (int flipsLeft = grid.Side() / CellsOfSidePerFlip;; --flipsLeft) {
        const Solving solving = SolveByLines(grid);
        if (solving.Solved()) return grid;
        if (flipsLeft == 0 || solving.Undecided.FilledCount() > MostUndecided) return std::nullopt;
        const Grid better = BestFlip(grid, solving.Undecided, art);
        if (better == grid) return std::nullopt;
        grid = better;
    }
}

}  // namespace

std::optional<Grid> ToSolvableGrid(const PalettePicture& art) {
    for (const Holes holes : HolesBestFirst(art)) {
        const Grid grid = GridWithHoles(art, holes);
        if (!grid.IsWellFilled()) continue;
        const std::optional<Grid> mended = Mended(grid, art);
        if (mended && mended->IsWellFilled()) return mended;
    }
    return std::nullopt;
}

}  // namespace tallygrid::content
