#pragma once

#include "screens/catalogue/level_page.h"
#include "screens/catalogue/level_picture.h"

namespace tallygrid {

// A tile of the catalogue, in the colour of its level's difficulty. It shows a lock, a star while the level
// is new, a pause mark while it is under way, and its picture once it is won.
//
// Handler: OnClick.
class LevelCell : public LevelTile {
public:
    void InitContent(int puzzleID, LevelInfo& info, LevelPage& puzzleCell);
    // Moves the picture out of the tile to the others in `content`, so that they are drawn in one batch.
    void TestDC(SceneObject& content);
    // As a tap, but the selection stays.
    void AutoClick() { _puzzleCell->ShowTip(*this); }

    void UpdateCell() override;
    void PlaySplash() override { whiteSplash->SetActive(true); }
    void StopSplash() override { whiteSplash->SetActive(false); }

    void Bind(Binder& bind) override;

private:
    void OnEnable() override;
    void OnClick();
    bool IsUnlock() const;

    Ref<Image> imgStar;
    Ref<Image> imgPause;
    Ref<Image> imgBack;
    Ref<LevelPicture> imgSuccess;
    Ref<SceneObject> LockObj;
    Ref<SceneObject> whiteSplash;
    std::shared_ptr<Atlas> _atlas;
    Ref<LevelPage> _puzzleCell;
    int _puzzleID = 0;
};

}  // namespace tallygrid
