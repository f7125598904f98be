/*
 * Makes the pieces loose for a new game: at random points beside the puzzle, on each other's
 * homes, or where they lie. Each way goes through Loosen, directly or by MovePiece, so the ids
 * enter `movedPieces` and groups are broken up before a piece is turned.
 */
#include <numeric>

#include "engine/platform/frame_time.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/screen.h"
#include "screens/jigsaw/kit/puzzle_controller.h"

namespace tallygrid {

void PuzzleController::DecomposePuzzle(bool onlyUnassembled, const std::vector<int>& filter) {
    // The frame count sets apart two scatterings that fall in the same second but in different
    // frames.
    random::Seed(wall_clock::UnixSeconds() + frame_time::FrameCount());
    for (int id = 0; id < std::ssize(pieces); ++id) {
        if (onlyUnassembled && !movedPieces.contains(id)) continue;
        // Both conditions must hold: with pieces 1, 2 and 5 loose and a filter of 2 and 3, only
        // piece 2 is scattered.
        if (!filter.empty() && std::ranges::find(filter, id) == filter.end()) continue;
        if (Settings.changeOnlyRotation) {
            Loosen(id);
        } else {
            MovePiece(id, ScatterPoint(), true, Settings.movementTime);
        }
        TurnAtRandom(pieces[id]);
    }
}

void PuzzleController::ShufflePuzzle() {
    std::vector<int> homes(pieces.size());
    std::iota(homes.begin(), homes.end(), 0);
    // Never swapping a place with itself makes one long cycle, in which no piece stays at home.
    for (int last = static_cast<int>(homes.size()) - 1; last > 0; --last) {
        // The upper bound is left out. With three pieces, drawing 0 twice turns 0, 1, 2 into 2, 1,
        // 0 and then 1, 2, 0, so piece 0 goes to the home of piece 1.
        std::swap(homes[last], homes[random::Range(0, last)]);
    }
    for (int id = 0; id < std::ssize(pieces); ++id) {
        MovePiece(id, pieces[homes[id]].startPosition, true, Settings.movementTime);
        TurnAtRandom(pieces[id]);
    }
}

void PuzzleController::NonrandomPuzzle() {
    for (int id = 0; id < std::ssize(pieces); ++id) Loosen(id);
}

// In the puzzle's own space.
Vec2 PuzzleController::ScatterPoint() const {
    const Vec2 gap = Settings.calculateDecomposeOffset ? MaxPieceSize() / 2.f
                                                       : Settings.decomposeOffset * screen::PixelsPerUnit;
    // For a puzzle from 0 to 300 across, a gap of 50 and a converted distance of 200, the right
    // band runs from 350 to 550.
    const Vec2 reach = gap + Settings.decomposeDistance * screen::PixelsPerUnit;
    const auto [min, max] = puzzleDefaultBounds;

    std::vector<Rect> bands;
    if (Settings.decomposeToLeft) bands.push_back({{min.x - reach.x, min.y}, {min.x - gap.x, max.y}});
    if (Settings.decomposeToRight) bands.push_back({{max.x + gap.x, min.y}, {max.x + reach.x, max.y}});
    if (Settings.decomposeToTop) bands.push_back({{min.x, max.y + gap.y}, {max.x, max.y + reach.y}});
    if (Settings.decomposeToBottom) bands.push_back({{min.x, min.y - reach.y}, {max.x, min.y - gap.y}});
    // Without a chosen side the pieces are scattered over the puzzle itself.
    if (bands.empty()) bands.push_back(puzzleDefaultBounds);

    const Rect& band = bands[random::Range(0, static_cast<int>(bands.size()))];
    return band.At({random::Range(0.f, 1.f), random::Range(0.f, 1.f)});
}

void PuzzleController::TurnAtRandom(PuzzlePiece& piece) const {
    if (Settings.randomizeRotation) piece.transform->SetRotation(random::Range(0.f, 360.f));
}

}  // namespace tallygrid
