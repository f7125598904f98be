#pragma once

#include "engine/widgets/list_view.h"

namespace tallygrid {

// The jigsaw page of the home screen: a board for each jigsaw, one at a time. While a piece is in the air the
// page takes no other input, so that no second finger or wheel changes the board under it.
class JigsawBoard : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override;
    void SetTakesInput(bool takesInput);

    Ref<ListView> PuzzleScroller;
};

}  // namespace tallygrid
