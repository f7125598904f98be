#pragma once

#include "engine/graphics/text.h"
#include "framework/ui/ui_behaviour.h"
#include "screens/home/home_flags.h"
#include "screens/home/pannel_change.h"

namespace tallygrid {

// The home screen: five pages side by side in the order of `MenuType`, over a bar of tabs with their red
// points. It is opened once, and every level and dialog returns to it. It also decides what greets the
// player, which dialog settles an ended season, and when the starter crosses are offered.
class MainBoard : public SingleUiBehaviour<MainBoard>, public HomeFlags {
public:
    static void Show();

    // For a level that is about to open; `isFirst` when this start paid its stamina. True when the dialog
    // about the starter crosses has opened, which opens the play screen itself.
    bool IsShowHintialog(bool isFirst);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIResume(bool fromCover) override;

private:
    void Listen();
    void Greet();
    void ShowBanner();
    void MoveBottomMenuGrp();

    void OnClickMenu(int type);
    void ChangePage(const Args& args);

    void SetShopRedPoint();
    void SetJigsawRedPoint();
    void SetActivityRedPoint();
    void SetNewActivityHintBubble();
    void SetTaskRedPoint(bool isShow);

    void AdventureSettleAccounts();
    void AdventureCheckKeyGuide();

    Ref<Text> TxtShopPoint;
    Ref<Text> TxtTaskPoint;
    Ref<Text> TxtActivityPoint;
    Ref<Text> TxtJigsawPoint;
    Ref<SceneObject> ShopRedPoint;
    Ref<SceneObject> TaskRedPoint;
    Ref<SceneObject> ActivityRedPoint;
    Ref<SceneObject> JigsawRedPoint;
    Ref<SceneObject> TaskHintBubble;
    Ref<SceneObject> ActivityHintBubble;
    Ref<SceneObject> BottomMenu;
    Ref<SceneObject> MenuScroller;
    Ref<PannelChange> BottomPannelChange;
    Ref<Text> Tet_Shop;
    // The activity tab has scrolled its page to the adventure, and no other tab was chosen since.
    bool isActivityBoard = false;
};

}  // namespace tallygrid
