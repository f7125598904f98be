/*
 * Records the page just entered and raises the events that entering it calls for. ArriveOnPage
 * writes CurrentMenuType first and then branches by page; the puzzle and activity pages both check
 * for an ended season.
 */
#include "screens/home/page_arrival.h"

#include <utility>

#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "client/core/utility.h"

namespace tallygrid {
namespace {

using Status = LimitedTimeActivityStatus;

constexpr float KeyGuideDelay = 0.6f;

Task DelayKeyGuide() {
    // The player may leave the page during this wait; MainBoard::AdventureCheckKeyGuide then finds
    // another CurrentMenuType and shows nothing.
    co_await Wait::Seconds(KeyGuideDelay);
    GameModule::EventOnAdventureKeyGuide.Trigger();
}

void SettleEndedSeason(const GameModule& game) {
    if (game.ActivityAdventureStatus == Status::Ended) GameModule::EventOnAdventureSettleAccounts.Trigger();
}

void ArriveOnActivities(GameModule& game, Component& runner) {
    // The counter is cleared before the event is raised, because the listener
    // MainBoard::SetActivityRedPoint reads it again; in the reverse order the old number would
    // stay on the tab.
    if (std::exchange(game.ActivityRedPointNum, 0) != 0) GameModule::EventOnRefreshActivityRedPoint.Trigger();
    if (std::exchange(game.IsShowNewActivityHintBubble, false)) {
        GameModule::EventOnRefreshNewActivityHintBubble.Trigger();
    }
    if (game.ActivityAdventureStatus == Status::Unopened && !Utility::IsNetWorkReachable()) {
        GameModule::EventOnCloseActivityAdventure.Trigger();
    }
    if (game.ActivityAdventureStatus == Status::Opening) {
        if (game.IsShowUnlockAdventureAnim) {
            StatEvent::Enter_Activity_First.Trigger();
            GameModule::EventOnUnlockAdventure.Trigger();
        }
        if (game.AdventureKeyGuideState == 0) runner.StartTask(DelayKeyGuide());
    }
    SettleEndedSeason(game);
}

}  // namespace

void ArriveOnPage(MenuType page, Component& runner) {
    GameModule& game = *Client::Ins->Game;
    game.CurrentMenuType = page;
    switch (page) {
        case MenuType::Shop: GameModule::EventOnRefreshShopPrice.Trigger(); break;
        case MenuType::Jigsaw:
            if (std::exchange(game.JigsawRedPointNum, 0) != 0)
                GameModule::EventOnRefreshJigsawRedPoint.Trigger();
            break;
        case MenuType::Puzzle: SettleEndedSeason(game); break;
        case MenuType::WeeklyTask: break;
        case MenuType::Activity: ArriveOnActivities(game, runner); break;
    }
}

}  // namespace tallygrid
