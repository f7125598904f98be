#pragma once

#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

// The guide that points a player who holds a key at a chest with a long wait. The chest row closes it when
// that chest is tapped.
class AdventureKeyGuideDialog : public SingleUiBehaviour<AdventureKeyGuideDialog> {
public:
    // Does nothing while any screen lies over the home screen, since the chest could not be reached.
    static void Show(int boxIndex);

    void OnUIShow(const Args& args) override;
};

}  // namespace tallygrid
