/*
 * Fills the rows of one currency's shelf and starts a purchase when a row is tapped. InitProduct
 * fetches the sorted products and keeps them; prices, amounts and taps then find theirs by row
 * through ProductOf. The row also picks the analytics events, so the template, the product order
 * and the event tables all share one numbering from 0.
 */
#include "screens/shop/pack_shelf.h"

#include <array>

#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "screens/shop/purchase.h"
#include "screens/shop/shop_products.h"

namespace tallygrid {
namespace {

// A value-initialised RowEvents holds two null pointers, and Purchase skips an event that is null.
struct RowEvents {
    const StatEvent* Click;
    const StatEvent* Finish;
};

// The events go by the row, whatever it sells.
constexpr size_t ReportedRows = 5;
constexpr std::array<RowEvents, ReportedRows> DiamondEvents{{
    {&StatEvent::Diamonds_1000_Buy_Click, &StatEvent::Diamonds_1000_Buy_Finish},
    {&StatEvent::Diamonds_300_Buy_Click, &StatEvent::Diamonds_300_Buy_Finish},
    {&StatEvent::Diamonds_400_Buy_Click, &StatEvent::Diamonds_400_Buy_Finish},
    {&StatEvent::Diamonds_2200_Buy_Click, &StatEvent::Diamonds_2200_Buy_Finish},
    {&StatEvent::Diamonds_7200_Buy_Click, &StatEvent::Diamonds_7200_Buy_Finish},
}};
// The position is the row number and the amounts are not in rising order: row 0 reports
// Coins_15000 and row 1 Coins_1000. Sorting the table would send the wrong events.
constexpr std::array<RowEvents, ReportedRows> CoinEvents{{
    {&StatEvent::Coins_15000_Buy_Click, &StatEvent::Coins_15000_Buy_Finish},
    {&StatEvent::Coins_1000_Buy_Click, &StatEvent::Coins_1000_Buy_Finish},
    {&StatEvent::Coins_2800_Buy_Click, &StatEvent::Coins_2800_Buy_Finish},
    {&StatEvent::Coins_6800_Buy_Click, &StatEvent::Coins_6800_Buy_Finish},
    {&StatEvent::Coins_48000_Buy_Click, &StatEvent::Coins_48000_Buy_Finish},
}};

// The smallest diamond pack is advertised as doubled.
constexpr size_t DoubledRow = 1;

}  // namespace

void PackShelf::InitProduct() {
    _products = shop_products::OfType(_type);
    RefreshPrices();
    // Runs over the texts and not the products, so a row without a product is cleared too.
    for (size_t row = 0; row < TxtCountList.size(); ++row) TxtCountList[row]->SetText(AmountText(row));
}

// Works on the products kept by InitProduct, so it renews the prices but does not pick up new
// packs.
void PackShelf::RefreshPrices() {
    for (size_t row = 0; row < TxtCostList.size(); ++row) {
        TxtCostList[row]->SetText(shop_products::PriceText(ProductOf(row)));
    }
}

void PackShelf::Bind(Binder& bind) {
    bind.Choice("sells", _type, {{"coins", ProductType::Coin}, {"diamonds", ProductType::Diamond}});
    bind.Field("TxtCostList", TxtCostList);
    bind.Field("TxtCountList", TxtCountList);
    bind.Handler("OnClickBuyDiamond", &PackShelf::OnClickBuyDiamond);
    bind.Handler("OnClickBuyCoin", &PackShelf::OnClickBuyCoin);
}

// Gives null for a row past the last product. That covers a negative index from a handler as well,
// since -1 turns into the largest size_t.
IAPProductPtr PackShelf::ProductOf(size_t row) const {
    return row < _products.size() ? _products[row] : nullptr;
}

std::string PackShelf::AmountText(size_t row) const {
    if (_type == ProductType::Coin) return shop_products::AmountText(ProductOf(row), ItemTypeIAP::Coin);
    const std::string amount = shop_products::AmountText(ProductOf(row), ItemTypeIAP::Diamond);
    // Only the label changes, not what is granted: "300" in row 1 reads "150 + 150", while any
    // other amount there is shown as it is.
    return row == DoubledRow && amount == "300" ? "150 + 150" : amount;
}

void PackShelf::OnClickBuy(size_t row) {
    const auto& events = _type == ProductType::Coin ? CoinEvents : DiamondEvents;
    // From row 5 on there are no events, and the purchase goes ahead unreported.
    const auto [click, finish] = row < ReportedRows ? events[row] : RowEvents{};
    Purchase{.Product = ProductOf(row), .Click = click, .Finish = finish}.Start();
}

}  // namespace tallygrid
