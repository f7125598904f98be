#pragma once

#include "screens/catalogue/level_page.h"
#include "screens/catalogue/level_picture.h"

namespace tallygrid {

// A tile of a challenge. It shows its level's grid size, with a pause mark while the level is under way, and
// its picture once it is won.
//
// Attribute: colors, the cover's for each difficulty from 1. Handler: OnClick.
class ActivityProLevelCell : public LevelTile {
public:
    void InitContent(int proID, LevelInfo& info, LevelPage& proCell);
    // As a tap, but the selection stays.
    void AutoClick() { _proCell->ShowTip(*this); }

    void UpdateCell() override;
    void PlaySplash() override;
    void StopSplash() override;

    void Bind(Binder& bind) override;

private:
    void OnClick() { _proCell->Select(*this); }

    Ref<LevelPicture> imgSuccess;
    Ref<Image> ObjLock;
    Ref<SceneObject> ObjContinue;
    Ref<Text> TxtDifficulty;
    // Hides the tile's ring, which blinks as this fades.
    Ref<CanvasGroup> Splash;
    std::vector<Color> _colors;
    Ref<LevelPage> _proCell;
    Tween _splash;
};

}  // namespace tallygrid
