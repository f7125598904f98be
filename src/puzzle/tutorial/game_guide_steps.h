#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/model/board_line.h"

namespace tallygrid {

// The steps of the first-run tutorial, in order.
enum class GameGuideType {
    Start,
    ChangeToFillMode,
    FillRow1,
    FillRow2,
    FillRow3,
    ChangeToXMode,
    PaintX,
    ChangeToFillModeAgain,
    PaintLastGird,
    FinishGuide,
};

// What one step shows, and what the player has to do to end it.
struct GameGuideStep {
    static constexpr int Count = static_cast<int>(GameGuideType::FinishGuide) + 1;

    // The puzzle that the steps solve.
    static constexpr int Side = 4;
    static constexpr std::string_view Picture = "TTTToTUTToTTUToUUTU";

    static const GameGuideStep& Of(GameGuideType type);

    const char* TextKey;
    bool SlidesText = true;
    int ShownRows = Side;
    // The ids in the template of what the finger points at and of the highlight, where the step has them.
    std::string_view FingerPlace = {};
    std::string_view Frame = {};

    // It ends when the mode is switched to fill (true) or cross (false), or when all these cells are painted.
    std::optional<bool> AwaitedMode = {};
    std::vector<BLpoint> Cells = {};
};

}  // namespace tallygrid
