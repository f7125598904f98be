#pragma once

#include "activities/adventure/map/adventure_level_cell.h"
#include "activities/adventure/map/adventure_lines.h"
#include "engine/graphics/image.h"
#include "engine/widgets/list_view.h"
#include "screens/catalogue/level_page.h"

namespace tallygrid {

// The page of one adventure map in the hub's list: its picture, its nodes and the paths between them. It
// selects the level to play next, and reveals the map when the season opens and the branches that a win
// opens. While the list moves from map to map, the pages show their pictures alone.
//
// The list reuses a page for other maps, and hides it while it is out of sight. A hidden page lets the events
// pass, since it is bound anew before it shows again.
class ActivityAdventureCell : public LevelPage, public CellView<const ActivityAdventureData*> {
public:
    int ID() const { return _id; }
    // For a tap on a node: leads the red path there and opens its tip, when the level can be played.
    void Choose(int levelID);

    void UpdateCell(int index, const ActivityAdventureData* const& row) override;
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void EventAdventrueLevelCompleted();
    void UnlockAdventure();
    void OnChangeCellPage();
    void OnChangePageStart();
    void OnPageBack();

    bool IsUnlock() const;
    // The hub shows this map, or is on its way back to it.
    bool IsCurrent() const;
    AdventureLevelCell& Node(int levelID) const { return *LevelItems.at(levelID - 1); }

    void RefreshAdventureCell();
    // Nothing is selected afterwards. The paths into `withheld` are left out.
    void Redraw(const std::vector<int>& withheld = {});
    void InitAdventrueLevelInfo();
    void UpdateMapLockState();

    void ShowDefaultSelectCellAnim(bool isAnim);
    void SetBranchCellBtn();
    void PlaySelectCellEffect(int levelID);
    // Opens the tip of the level that the red path leads to, while the map is in sight and not revealing.
    void ShowLevelStartTip(int levelID);

    void ShowUnlockAdventureAnim();
    void ShowUnlockedCellAnim(const std::vector<int>& branches);
    // Brings a running reveal to its last picture, and selects nothing.
    void SkipReveal();

    Ref<Image> Map;
    std::vector<Ref<AdventureLevelCell>> LevelItems;
    Ref<AdventureLines> LineContent;
    Ref<SceneObject> LockBG;
    Ref<Text> TxtLock;

    int _id = 0;
    AdventureMap _map;
    int SelectCellID = AdventureMap::None;
    Tween _reveal;
};

}  // namespace tallygrid
