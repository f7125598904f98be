#pragma once

#include "engine/widgets/scroll_view.h"

namespace tallygrid {

// Stretches the object "Thumb" over that share of its parent's height which a vertical scroll view has in
// sight, so that a player can tell that there is more.
//
// Attribute: view.
class ScrollIndicator : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnUpdate() override;

    Ref<ScrollView> _view;
    Ref<SceneObject> _thumb;
};

}  // namespace tallygrid
