#pragma once

#include "engine/graphics/text.h"
#include "screens/catalogue/level_tile.h"

namespace tallygrid {

class ActivityAdventureCell;

// A level's node on an adventure map: gray while it is not won, red when it can be played, blue once it is
// won. An arrow bobs over the selected one.
//
// Handler: OnSelectAdventureLevel.
class AdventureLevelCell : public LevelTile {
public:
    // Takes the level's place on the map, without the red mark and the arrow unless it is selected.
    void init(ActivityAdventureCell& page, int levelID, LevelInfo& info, bool isSelected);

    void ShowRedMark();
    void ShowArrow() { Arrow->SetActive(true); }

    void UpdateCell() override;
    void SetBtnState() { UpdateCell(); }
    void PlaySplash() override { _halo->SetActive(true); }
    void StopSplash() override { _halo->SetActive(false); }
    void Bind(Binder& bind) override;

private:
    void OnSelectAdventureLevel();

    Ref<SceneObject> BlueBtnImg;
    Ref<SceneObject> GrayBtnImg;
    Ref<SceneObject> RedBtnImg;
    Ref<SceneObject> Arrow;
    Ref<SceneObject> _halo;
    Ref<Text> _number;
    Ref<ActivityAdventureCell> AdventureCell_;
    int _levelID = 0;
    bool _isMarked = false;
};

}  // namespace tallygrid
