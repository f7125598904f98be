#pragma once

#include "engine/widgets/list_view.h"

namespace tallygrid {

// The home screen's level catalogue: a list of all puzzles, which stands at the last one that is unlocked.
class PuzzleBoard : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void InitPuzzleListView();
    void RefreshScroller() { PuzzleScroller->Refresh(); }
    void ScrollToCurrentPuzzle();

    Ref<ListView> PuzzleScroller;
};

}  // namespace tallygrid
