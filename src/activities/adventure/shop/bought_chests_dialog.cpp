/*
 * Rolls the contents of the bought chests, records them as owed in the game's progress, and plays
 * the opening. Closing turns the debt into items in the bag, so the amounts pass from the totals
 * to the debt and then to the player exactly once.
 */
#include "activities/adventure/shop/bought_chests_dialog.h"

#include "activities/adventure/chests/chest_opening.h"
#include "activities/adventure/shop/activity_adventure_shop_dialog.h"
#include "client/core/client.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "screens/home/home_flags.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

constexpr int BestKind = 4;

}  // namespace

void AdventureShopBox1Dialog::Show() {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/AdventureShopBox1Dialog"});
}

void AdventureShopBox3Dialog::Show() {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/AdventureShopBox3Dialog"});
}

void BoughtChestsDialog::Bind(Binder& bind) {
    bind.Field("Opening", _opening);
    bind.Handler("OnBtnExitClick", &BoughtChestsDialog::OnBtnExitClick);
}

void BoughtChestsDialog::OnUIShow(const Args&) {
    for (const Ref<OpenedChest>& chest : _opening->Chests()) {
        // A new box brings its own contents. The chest on screen and the totals read the same box,
        // so the player is paid what was shown.
        const AdventureBox box(BestKind);
        chest->SetRewards(box.GoldNum, box.DiamondNum);
        totalNum_Gold += box.GoldNum;
        totalNum_Diamond += box.DiamondNum;
    }
    // The chests of an earlier purchase may still be owed too.
    Client::Ins->Game->AdventureBoxTempGold += totalNum_Gold;
    Client::Ins->Game->AdventureBoxTempDiamond += totalNum_Diamond;
    _opening->PlayOpenAnim();
}

void BoughtChestsDialog::OnUIClose() {
    // Takes off only this dialog's share: of 500 gold owed with 300 from here, 200 stay owed for
    // the others.
    Client::Ins->Game->AdventureBoxTempGold -= totalNum_Gold;
    Client::Ins->Game->AdventureBoxTempDiamond -= totalNum_Diamond;
    // Emptying the totals as they are paid makes a second close add nothing.
    Client::Ins->Bag->AddItem(ItemType::Gold, std::exchange(totalNum_Gold, 0));
    Client::Ins->Bag->AddItem(ItemType::Diamond, std::exchange(totalNum_Diamond, 0));
}

// A slow purchase may end after the player has left the key shop, perhaps for a level.
void BoughtChestsDialog::OnBtnExitClick() {
    // An existing shop instance shows that the player has not left it.
    if (ActivityAdventureShopDialog::Ins()) {
        HomeFlags::ReturnHome();
    } else {
        Dialog::Of(this).CloseNow();
    }
}

}  // namespace tallygrid
