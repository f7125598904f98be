#pragma once

#include "game/items/item_type.h"
#include "play/puzzle_fixture.h"

namespace tallygrid {

// The whole game, for scenarios in which the player pays money or watches a video.
class ShopFixture : public PuzzleFixture {
protected:
    static constexpr const char* FailureTip = "The purchase didn't go through.";

    // Each taps the button and answers the host's panel. They return as soon as the game has the answer.
    void Buy(std::string_view button);
    void CancelBuying(std::string_view button);
    void WatchVideo(std::string_view button);
    void SkipVideo(std::string_view button);
    void AnswerHost(std::string_view panelButton);

    // The analytics events since the host's calls were last taken: the ID, then the values of any parameters.
    std::vector<std::string> Events();
    // What the save file holds of the item.
    int Saved(ItemType item) const;
};

}  // namespace tallygrid
