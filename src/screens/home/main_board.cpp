/*
 * Runs the home screen: opens its UI, keeps red points and hint bubbles in step with the game's
 * counters, and turns tab presses into page changes. OnUIShow registers the listeners, fetches the
 * tab bar, jumps to the current page and fills the red points. Later events call the same setters,
 * which read the counters afresh. A press enters through OnClickMenu; a request from other code
 * enters through ChangePage, which switches the tab and then joins the same path.
 */
#include "screens/home/main_board.h"

#include <utility>

#include "client/core/client.h"
#include "client/core/utility.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"
#include "framework/localization/localized_util.h"
#include "game/player/player_module.h"
#include "game/tasks/task_module.h"
#include "puzzle/tutorial/game_guide_board.h"
#include "screens/home/page_arrival.h"
#include "screens/home/select_scroller_page.h"
#include "screens/tasks/daily_sign_dialog.h"

namespace tallygrid {
namespace {

constexpr float BannerHeight = 150;
// From the lower edge of the bar to that of the pages.
constexpr float BarRoom = 250;

void ShowCount(SceneObject& redPoint, Text& number, int count) {
    redPoint.SetActive(count != 0);
    if (count != 0) number.SetText(std::to_string(count));
}

// The rewards of completed tasks that this player can take.
int WaitingTaskRewards(const TaskModule& tasks, bool isVip) {
    // With two completed tasks that pay both rewards, one of them with its normal reward taken, no
    // task with the VIP reward alone taken, and a SubNotifyCount of 2, a VIP gets 2 - 1 + (2 - 0)
    // = 3 and another player 2 - 1 = 1.
    int withBoth = 0;
    int normalTaken = 0;
    int onlyVipTaken = 0;
    for (const TaskInfo* task : tasks.GetCompletedTask()) {
        withBoth += task->Data->RewardType == RewardType::Both;
        normalTaken += task->IsRewardNormalGet;
        onlyVipTaken += !task->IsRewardNormalGet && task->IsRewardVipGet;
    }
    const int vipRewards = isVip ? tasks.WeeklyTaskNotifyMark.SubNotifyCount() - onlyVipTaken : 0;
    return withBoth - normalTaken + vipRewards;
}

}  // namespace

void MainBoard::Show() {
    UiGroup_ = ModMenu::Ins()->Cover({"UI/MainBoard", "UI/TopPanel"}, true);
}

void MainBoard::Bind(Binder& bind) {
    bind.Field("TxtShopPoint", TxtShopPoint);
    bind.Field("TxtTaskPoint", TxtTaskPoint);
    bind.Field("TxtActivityPoint", TxtActivityPoint);
    bind.Field("TxtJigsawPoint", TxtJigsawPoint);
    bind.Field("ShopRedPoint", ShopRedPoint);
    bind.Field("TaskRedPoint", TaskRedPoint);
    bind.Field("ActivityRedPoint", ActivityRedPoint);
    bind.Field("JigsawRedPoint", JigsawRedPoint);
    bind.Field("TaskHintBubble", TaskHintBubble);
    bind.Field("ActivityHintBubble", ActivityHintBubble);
    bind.Field("BottomMenu", BottomMenu);
    bind.Field("MenuScroller", MenuScroller);
    bind.Field("Tet_Shop", Tet_Shop);
    bind.Handler("OnClickMenu", &MainBoard::OnClickMenu);
}

void MainBoard::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    Listen();
    BottomPannelChange = BottomMenu->Require<PannelChange>();
    // This puts the bar on the stored page without going through ArriveOnPage, so opening the
    // screen neither clears that page's red point nor raises its season events.
    BottomPannelChange->JumpTo(static_cast<int>(Client::Ins->Game->CurrentMenuType));
    Greet();
    SetShopRedPoint();
    SetActivityRedPoint();
    SetJigsawRedPoint();
    SetNewActivityHintBubble();
    Tet_Shop->SetText(LocalizedUtil::T("MainBoard_Bottom_Text_Shop"));
}

void MainBoard::OnUIResume(bool) {
    ShowBanner();
}

void MainBoard::Listen() {
    Client::Ins->Task->WeeklyTaskNotifyMark.AddOnChange(this, [this](bool isOn) { SetTaskRedPoint(isOn); });
    GameModule::EventOnRefreshFreeDiamond.Register(this, &MainBoard::SetShopRedPoint);
    GameModule::EventOnRefreshJigsawRedPoint.Register(this, &MainBoard::SetJigsawRedPoint);
    GameModule::EventOnRefreshActivityRedPoint.Register(this, &MainBoard::SetActivityRedPoint);
    GameModule::EventOnRefreshNewActivityHintBubble.Register(this, &MainBoard::SetNewActivityHintBubble);
    GameModule::EventOnChangeMainBoardPage.Register(this, &MainBoard::ChangePage);
    GameModule::EventOnAdventureSettleAccounts.Register(this, &MainBoard::AdventureSettleAccounts);
    GameModule::EventOnAdventureKeyGuide.Register(this, &MainBoard::AdventureCheckKeyGuide);
}

void MainBoard::Greet() {
    // At a GuideState of 0 the guide board replaces both the banner and the sign dialog;
    // OnUIResume asks for the banner later.
    if (Client::Ins->Game->GuideState == 0) {
        GameGuideBoard::Show();
        return;
    }
    ShowBanner();
    DailySignDialog::ShowOrCheckSeason();
}

void MainBoard::ShowBanner() {
    MoveBottomMenuGrp();
    const auto makeRoom = WhileAlive(this, [this] { MoveBottomMenuGrp(); });
    Utility::Ads_ShowBanner(makeRoom, makeRoom);
}

void MainBoard::MoveBottomMenuGrp() {
    // Both positions are absolute, so repeated calls do not add up. With the banner the bar stands
    // at 150 and the pages' lower edge at 250 + 150 = 400; without it they are at 0 and 250.
    const float lift = Utility::isBannerShow ? BannerHeight : 0;
    BottomMenu->SetAnchoredPosition({0, lift});
    MenuScroller->SetOffsets({MenuScroller->OffsetMin().x, BarRoom + lift}, MenuScroller->OffsetMax());
}

void MainBoard::OnClickMenu(int type) {
    if (BottomPannelChange && !BottomPannelChange->Tab(type).IsOn()) return;
    const auto page = static_cast<MenuType>(type);
    // The page's board has to exist before ArriveOnPage raises its events, or it would miss them
    // on the first visit.
    if (BottomPannelChange) BottomPannelChange->ReadyPage(type);
    ArriveOnPage(page, *this);
    SelectScrollerPage::Ins()->onClickChangeCurPage(type);
    if (page != MenuType::Activity) {
        isActivityBoard = false;
        return;
    }
    const LimitedTimeActivityStatus status = Client::Ins->Game->ActivityAdventureStatus;
    // An ended or closed season leaves isActivityBoard as it is. Otherwise the flag lets the
    // scroll event out once: pressing the activity tab again finds it true, until another tab
    // clears it.
    if (status == LimitedTimeActivityStatus::Ended || status == LimitedTimeActivityStatus::Closed) return;
    if (!std::exchange(isActivityBoard, true)) GameModule::EventOnRefreshAdventureActScroll.Trigger();
}

void MainBoard::ChangePage(const Args& args) {
    if (args.IsEmpty()) return;
    const int page = args.Get<int>(0);
    Toggle& tab = BottomPannelChange->Tab(page);
    // A tab stays on when its page is swiped away.
    if (tab.IsOn() && Client::Ins->Game->CurrentMenuType == static_cast<MenuType>(page)) return;
    // The silent switch leaves the slide and the arrival to the two calls below. After a swipe
    // from page 1 to page 2, tab 1 is still on, yet a request for page 1 gets here because
    // CurrentMenuType is 2.
    tab.SetOnSilently(true);
    BottomPannelChange->ChangePanel();
    OnClickMenu(page);
}

void MainBoard::SetShopRedPoint() {
    ShowCount(*ShopRedPoint, *TxtShopPoint, Client::Ins->Player->LeftGetFreeDiamondTimes());
}

void MainBoard::SetJigsawRedPoint() {
    ShowCount(*JigsawRedPoint, *TxtJigsawPoint, Client::Ins->Game->JigsawRedPointNum);
}

void MainBoard::SetActivityRedPoint() {
    ShowCount(*ActivityRedPoint, *TxtActivityPoint, Client::Ins->Game->ActivityRedPointNum);
}

void MainBoard::SetNewActivityHintBubble() {
    ActivityHintBubble->SetActive(Client::Ins->Game->IsShowNewActivityHintBubble);
}

void MainBoard::SetTaskRedPoint(bool isShow) {
    const Client& client = *Client::Ins;
    // With the mark off, both the bubble and the red point go. With the mark on but no sub
    // notifications, only the red point is hidden and the bubble stays as it was.
    if (!isShow) TaskHintBubble->SetActive(false);
    if (!isShow || client.Task->WeeklyTaskNotifyMark.SubNotifyCount() == 0) {
        TaskRedPoint->SetActive(false);
        return;
    }
    TaskHintBubble->SetActive(client.Game->IsShowTaskRewardHintBubble);
    const int rewards = WaitingTaskRewards(*client.Task, client.Player->IsVip);
    TaskRedPoint->SetActive(rewards > 0);
    TxtTaskPoint->SetText(std::to_string(rewards));
}

}  // namespace tallygrid
