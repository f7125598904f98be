/*
 * Sells keys from a table of four slots. Showing the dialog looks up each slot's product and
 * price, a tap starts the purchase of the product found then, and its completion refreshes the
 * keys and either opens the chests that came along or closes the shop.
 */
#include "activities/adventure/shop/activity_adventure_shop_dialog.h"

#include <array>

#include <fmt/format.h>

#include "activities/adventure/shop/bought_chests_dialog.h"
#include "client/core/client.h"
#include "client/purchase/iap_module.h"
#include "client/startup/mod_menu.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "game/progress/game_module.h"
#include "screens/shop/purchase.h"
#include "screens/shop/shop_products.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

// Type and Index together find the product. The events are held by reference, so they must live as
// long as the table.
struct Slot {
    ProductType Type;
    int Index;
    const StatEvent& Click;
    const StatEvent& Finish;
    // Null for keys alone.
    void (*ShowChests)();
};

// The position here is the slot number that the template's handler passes and that price and
// product_Dict use.
constexpr std::array<Slot, 4> Slots{{
    {ProductType::Key, 0, StatEvent::Key1_Buy_Click, StatEvent::Key1_Buy_Finish, nullptr},
    {ProductType::Key, 1, StatEvent::Keys3_Buy_Click, StatEvent::Keys3_Buy_Finish, nullptr},
    {ProductType::KeyGift, 0, StatEvent::Keys5_Buy_Click, StatEvent::Keys5_Buy_Finish,
     AdventureShopBox1Dialog::Show},
    {ProductType::KeyGift, 1, StatEvent::Keys7_Buy_Click, StatEvent::Keys7_Buy_Finish,
     AdventureShopBox3Dialog::Show},
}};

}  // namespace

void ActivityAdventureShopDialog::show() {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/ActivityAdventureShopDialog"});
}

void ActivityAdventureShopDialog::Bind(Binder& bind) {
    bind.Field("price", price);
    bind.Handler("Purchase", &ActivityAdventureShopDialog::Purchase);
    bind.Handler("CloseUI", &ActivityAdventureShopDialog::CloseUI);
}

void ActivityAdventureShopDialog::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    for (size_t index = 0; index < Slots.size(); ++index) InitSlot(index);
}

// Keys are priced in dollars in every language.
void ActivityAdventureShopDialog::InitSlot(size_t index) {
    const IAPProductPtr product = Client::Ins->IAP->FindProduct(Slots[index].Type, Slots[index].Index);
    // Stored even when null, so that a slot whose product is not found replaces an older entry.
    product_Dict[index] = product;
    price.at(index)->SetText(product ? fmt::format("$ {}", product->USPrice)
                                     : shop_products::PriceText(nullptr));
}

void ActivityAdventureShopDialog::Purchase(size_t index) {
    // Points into the static table, so it stays valid in the callback after the dialog is gone.
    const Slot* slot = &Slots.at(index);
    // Within this method the plain name Purchase means the method itself, hence the namespace.
    const tallygrid::Purchase purchase{.Product = product_Dict[index], .Click = &slot->Click};
    purchase.Start([slot, dialog = Ref(Dialog::Of(this))] {
        GameModule::EventOnRefreshKey.Trigger();
        slot->Finish.Trigger();
        // Slots 2 and 3 leave the shop open beneath their chests, whereas slots 0 and 1 close it,
        // if it still exists.
        if (slot->ShowChests) {
            slot->ShowChests();
        } else if (dialog) {
            dialog->Close();
        }
    });
}

void ActivityAdventureShopDialog::CloseUI() {
    // The guide waits until the shop has closed, and starts only while its state is 0.
    Dialog::Of(this).Close([] {
        if (Client::Ins->Game->AdventureKeyGuideState == 0) GameModule::EventOnAdventureKeyGuide.Trigger();
    });
}

}  // namespace tallygrid
