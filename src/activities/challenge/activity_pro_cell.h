#pragma once

#include "engine/widgets/list_view.h"
#include "screens/catalogue/level_page.h"

namespace tallygrid {

// One challenge in the hub's list: the tiles of its thirty levels, under a cover while it is locked. The
// challenge that is being played proposes a level whenever it comes into sight, and after each win.
class ActivityProCell : public LevelPage, public CellView<const ActivityProData*> {
public:
    void UpdateCell(int index, const ActivityProData* const& data) override;

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void SelectRandomLevel();
    bool IsUnlock() const;

    Ref<SceneObject> ObjLock;
    Ref<Text> TxtLock;
    const ActivityProData* _data = nullptr;
};

}  // namespace tallygrid
