#pragma once

#include <vector>

#include "activities/adventure/chests/opened_chest.h"

namespace tallygrid {

class Graphic;

// The show in which one or several chests open together: they pop up, open under twinkling stars and let
// their rewards fly out. Only then does the area appear that the player taps to collect them. It pays
// nothing.
class ChestOpening : public Component {
public:
    // To be told their rewards before the show.
    const std::vector<Ref<OpenedChest>>& Chests() const { return _chests; }
    void PlayOpenAnim();

    void Bind(Binder& bind) override;

private:
    Task Play();
    void ShowExitUI();

    std::vector<Ref<OpenedChest>> _chests;
    std::vector<Ref<Graphic>> Stars;
    Ref<SceneObject> obj_ExitArea;
    Ref<Graphic> txt_ExitTip;
};

}  // namespace tallygrid
