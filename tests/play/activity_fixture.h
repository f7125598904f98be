#pragma once

#include "play/puzzle_fixture.h"

namespace tallygrid {

// The whole game, for scenarios on the picture and challenge cards of the activity page.
class ActivityFixture : public PuzzleFixture {
protected:
    // Starts at home with `progress` in the progress module's save, and goes to the card.
    void LaunchAtSection(std::string_view section, const JObject& progress);
    // Opens the activity page, and scrolls the card into sight.
    void ShowSection(std::string_view section);

    static void SetStamina(int stamina);
    // Starts a level by the button, solves it and comes home.
    void PlayAndWin(std::string_view button);
    // Expects the button to open the not-enough offer under that toast, and closes the offer.
    void ExpectShortage(std::string_view button, const std::string& toastKey);
};

}  // namespace tallygrid
