#include "puzzle/results/picture_reveal.h"

#include <numbers>

#include "engine/animation/tween.h"
#include "engine/graphics/painter.h"

namespace tallygrid {
namespace {

using Mode = PictureReveal::Mode;

// The wave takes as many steps as the grid has cells a side, and a cell grows for so many of them.
constexpr float AnimEffectNum = 3;

// Clockwise from the top, from 0 to 1.
float ShareOfTurn(Vec2 place) {
    const float turn = std::atan2(place.x, place.y) / (2 * std::numbers::pi_v<float>);
    return turn < 0 ? turn + 1 : turn;
}

// Ring by ring from the edge inward, once round each.
float PlaceInSpiral(Vec2 place, int side) {
    const float cellsToEdge =
        (1 - std::max(std::abs(place.x), std::abs(place.y))) * static_cast<float>(side) / 2;
    const int rings = (side + 1) / 2;
    return (std::floor(cellsToEdge) + ShareOfTurn(place)) / static_cast<float>(rings);
}

// How far along the wave's way a cell lies, from 0 to 1. `place` is its middle, from -1 to 1 on both axes.
float PlaceInWave(Mode mode, Vec2 place, int puzzleNum) {
    switch (mode) {
        case Mode::Diagonals: return (place.x - place.y + 2) / 4;
        case Mode::Spiral: return PlaceInSpiral(place, puzzleNum);
        case Mode::Ripple: return Length(place) / std::numbers::sqrt2_v<float>;
        case Mode::ClockHand: return ShareOfTurn(place);
    }
    return 0;
}

}  // namespace

void PictureReveal::Play(int puzzleNum, Mode mode, float seconds) {
    PuzzleNum_ = puzzleNum;
    PuzzleMode_ = mode;
    AnimRate_ = 0;
    tween::Value(this, 0, 1, seconds, [this](float rate) {
        AnimRate_ = rate;
        Redraw();
    });
}

void PictureReveal::Draw(Painter& painter) {
    if (AnimRate_ >= 1 || !GetSprite()) return Image::Draw(painter);

    const Rect area = Object().LocalRect();
    const Region picture = GetSprite()->RegionFor(GetSprite()->Size());
    const Vec2 cellSize(1.f / static_cast<float>(PuzzleNum_));
    for (int i = 0; i < PuzzleNum_ * PuzzleNum_; ++i) {
        const Vec2 middle = (Vec2(i % PuzzleNum_, i / PuzzleNum_) + 0.5f) * cellSize;
        const float growth = GrowthAt(middle * 2.f - 1.f);
        if (growth <= 0) continue;
        const Rect shown = Rect::Around(middle, cellSize * growth);
        // Only the middle of the cell is sampled, so that no neighbour's colour shows at its edge.
        const Rect sampled = Rect::Around(middle, cellSize / 2.f);
        const Rect pixels = painter.ToPixels.Bounds({area.At(shown.Min), area.At(shown.Max)});
        painter.PixelQuad({Rounded(pixels.Min), Rounded(pixels.Max)}, picture.Part(sampled.Min, sampled.Max),
                          ShownColor());
    }
}

float PictureReveal::GrowthAt(Vec2 place) const {
    const auto steps = static_cast<float>(PuzzleNum_);
    const float stepsDone = AnimRate_ * (steps + AnimEffectNum);
    const float firstStep = PlaceInWave(PuzzleMode_, place, PuzzleNum_) * steps;
    return std::clamp((stepsDone - firstStep) / AnimEffectNum, 0.f, 1.f);
}

}  // namespace tallygrid
