/*
 * Fills the product list from the service's pay orders and turns paid goods into items, perks and
 * a save. Paid goods are queried at `Ready` and again when the host reports a payment; both ways
 * end in `UpdateResults`, which adds up the kinds and passes them to `Grant`. An update replaces
 * the product list as a whole, and after the one at `Ready` the store IDs go to the host. Price
 * texts travel the other way, from a host event into the configuration.
 */
#include "client/purchase/iap_module.h"

#include <algorithm>

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/defines.h"
#include "client/native/native_module.h"
#include "engine/platform/log.h"
#include "framework/resources/u_resources.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_module.h"

namespace tallygrid {
namespace {

void KeepStorePrices(const JObject& news) {
    ClientConfig& config = *Client::Ins->Config;
    // Merging into the stored prices keeps those that the news does not mention.
    JObject prices = config[IAPModule::PricesKey].OptObject().Copy();
    if (news) prices.Merge(news);
    config.UpdateNativeConfig({{IAPModule::PricesKey, prices}});
}

void Grant(const GoodsEntry& goods) {
    Client& client = *Client::Ins;
    // `ReadGoods` accepts any number as a kind and there is no default here, so an unknown kind
    // grants nothing. `RemoveADS` and `WeeklyVip` ignore the amount.
    switch (goods.Kind) {
        case ItemTypeIAP::Diamond: client.Bag->AddItem(ItemType::Diamond, goods.Amount); break;
        case ItemTypeIAP::Coin: client.Bag->AddItem(ItemType::Gold, goods.Amount); break;
        case ItemTypeIAP::Key: client.Bag->AddItem(ItemType::Key_AdventureBox, goods.Amount); break;
        case ItemTypeIAP::RemoveADS:
            client.Game->IsNoADS = true;
            client.Game->RemoveAds();
            break;
        case ItemTypeIAP::WeeklyVip:
            client.Player->GetWeekLyVip();
            client.Task->WeeklyTaskNotifyMark.ChangeNotifyCount();
            GameModule::EventOnRefreshWeeklyTaskList.Trigger();
            break;
        case ItemTypeIAP::Chest: break;
    }
}

}  // namespace

void IAPModule::Init(const JsonLiteDB&, const JObject&, Action cb) {
    NativeModule& native = *Client::Ins->Native;
    native.RegisterEvent(Defines::IAPUpdateEvent, this, KeepStorePrices);
    native.RegisterEvent(Defines::IAPResultEvent, this, &IAPModule::OnHostPayment);
    if (cb) cb();
}

void IAPModule::Ready() {
    CollectPaidGoods();
    // This does not wait for the paid goods. The host gets the store IDs only in the callback,
    // because `Products` is not filled before that.
    UpdateProducts([this] { SendProductsToHost(); });
}

void IAPModule::OnHostPayment() {
    // Until then there may be no bag to put the goods in, and `Ready` will collect them.
    if (Client::IsInited()) CollectPaidGoods();
}

void IAPModule::CollectPaidGoods() {
    QueryResults([this](const JArray& goods) { UpdateResults(goods); });
}

void IAPModule::SendProductsToHost() const {
    JObject types;
    for (const auto& [id, product] : Products) types.Add(product->StoreID, product->Type);
    Client::Ins->Native->UpdatePrice(types);
}

std::vector<IAPProductPtr> IAPModule::GetProductList() const {
    std::vector<IAPProductPtr> list;
    for (const auto& [id, product] : Products) list.push_back(product);
    // The sort is stable, so products with the same `OrderIndex` keep their order in `Products`,
    // and `FindProduct` returns the first of them if they share a slot.
    std::ranges::stable_sort(list, {}, &IAPProduct::OrderIndex);
    return list;
}

IAPProductPtr IAPModule::FindProduct(ProductType type, int index) const {
    for (const IAPProductPtr& product : GetProductList()) {
        if (product->ShopType() == type && product->ShopIndex() == index) return product;
    }
    return nullptr;
}

void IAPModule::UpdateProducts(Action cb) {
    const auto offlineList = UResources::Load<TextAsset>("OfflineIAP");
    const auto onList = [this, cb = std::move(cb)](const std::vector<TarvoPayOrder>& orders) {
        // An empty list counts as no answer, so the old products are not cleared.
        if (!orders.empty()) ReplaceProducts(orders);
        if (cb) cb();
    };
    TarvoPayOrder::GetOrderList(WhileAlive(this, onList), offlineList ? offlineList->Text : "");
}

void IAPModule::ReplaceProducts(const std::vector<TarvoPayOrder>& orders) {
    // A screen that holds a product keeps it, as this drops only the list's share of the pointer.
    Products.Clear();
    for (const TarvoPayOrder& order : orders) {
        if (Products.Contains(order.ID)) {
            log::Error("Left out a second product with the ID {}", order.ID);
        } else {
            Products.Add(order.ID, std::make_shared<IAPProduct>(std::make_shared<TarvoPayOrder>(order)));
        }
    }
}

void IAPModule::QueryResults(GoodsCallback callback) {
    TarvoPayOrder::GetPayResult(WhileAlive(this, std::move(callback)));
}

void IAPModule::UpdateResults(const JArray& result, bool /*isRestore*/) {
    // Stops after a failed query and on the empty list that an online purchase gives, so neither
    // triggers the payment event or a save.
    if (!result || result.Count() == 0) return;
    TaskModule::EventOnAnyPayment.Trigger();
    // One grant, and one flight to the bar, for each kind.
    GoodsTally tally;
    // For instance, [[1001, 100], [1001, 50]] leads to a single grant of 150 coins.
    tally.Add(result);
    for (const GoodsEntry& goods : ReadGoods(tally.Total())) Grant(goods);
    // The service hands goods out only once, so what was granted above has to reach the save.
    Client::Ins->Save();
}

}  // namespace tallygrid
