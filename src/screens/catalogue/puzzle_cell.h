#pragma once

#include "engine/widgets/list_view.h"
#include "screens/catalogue/level_page.h"

namespace tallygrid {

// One puzzle in the catalogue's list: its title and the tiles of its levels. The puzzle that is being played
// proposes a level whenever it comes into sight, and after each win.
class PuzzleCell : public LevelPage, public CellView<const PuzzleData*> {
public:
    void UpdateCell(int index, const PuzzleData* const& data) override;

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void SelectRandomLevel();

    Ref<Text> TxtTitle;
    // The pictures of the long lines of tiles, and of the short ones.
    Ref<SceneObject> dcContent1;
    Ref<SceneObject> dcContent2;
    const PuzzleData* _data = nullptr;
};

}  // namespace tallygrid
