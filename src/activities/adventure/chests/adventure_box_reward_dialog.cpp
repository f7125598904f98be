/*
 * Shows what a chest holds and pays it out on the tap that ends the show. The amounts are read
 * from the chest when the dialog appears and again on the tap, and no copy is kept in between. The
 * tap credits the bag, reports the opening and takes the chest out of its slot, in that order, and
 * then closes the dialog.
 */
#include "activities/adventure/chests/adventure_box_reward_dialog.h"

#include <array>

#include "activities/adventure/chests/chest_opening.h"
#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

// Indexed by BoxID minus one, so the order matters: BoxID 3 triggers Premium_Chest_Open.
constexpr std::array OpenEventByKind{&StatEvent::Ordinary_Chest_Open, &StatEvent::Medium_Chest_Open,
                                     &StatEvent::Premium_Chest_Open, &StatEvent::Deluxe_Chest_Open};

const char* WayOfOpening(const AdventureBox& chest) {
    // A key outranks videos: a chest that had both is reported as "Keys".
    if (chest.UseKey) return "Keys";
    return chest.WatchAds ? "Ads" : "CD";
}

void ReportOpening(const AdventureBox& chest) {
    if (chest.BoxID < 1 || chest.BoxID > std::ssize(OpenEventByKind)) return;
    OpenEventByKind[chest.BoxID - 1]->Trigger("way", WayOfOpening(chest));
}

}  // namespace

void AdventureBoxRewardDialog::Show(int boxIndex) {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/AdventureBoxRewardDialog"}, {boxIndex});
}

void AdventureBoxRewardDialog::Bind(Binder& bind) {
    bind.Field("Opening", _opening);
    bind.Handler("OnBtnExitClick", &AdventureBoxRewardDialog::OnBtnExitClick);
}

void AdventureBoxRewardDialog::OnUIShow(const Args& args) {
    ChestDialog::OnUIShow(args);
    const ChestReward reward = Chest().Reward();
    OpenedChest& shown = *_opening->Chests().front();
    shown.SetKind(Chest().BoxID);
    shown.SetRewards(reward.Gold, reward.Diamond);
    shown.LeaveOutEmptyReward();
    _opening->PlayOpenAnim();
}

void AdventureBoxRewardDialog::OnBtnExitClick() {
    const ChestReward reward = Chest().Reward();
    if (reward.Gold > 0) Client::Ins->Bag->AddItem(ItemType::Gold, reward.Gold);
    if (reward.Diamond > 0) Client::Ins->Bag->AddItem(ItemType::Diamond, reward.Diamond);
    ReportOpening(Chest());
    // Removal comes last because Chest() throws once the chest has left the list. BoxIndex() looks
    // the slot up now, as the chest may have moved since the dialog opened.
    Client::Ins->Game->RemoveOneAdventureBox(BoxIndex());
    Dialog::Of(this).CloseNow();
}

}  // namespace tallygrid
