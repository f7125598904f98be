/*
 * Builds a product from a pay order and runs its purchase or restore through the native host.
 * `Consumable` pays by way of the order and then hands back the order's own goods, an empty list,
 * or the goods that the service confirms. A failure reaches the caller as an empty handle, which
 * is not the same as an empty list. Building a product reads the configuration through
 * `Client::Ins`, so the client has to exist by then.
 */
#include "client/purchase/iap_product.h"

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/native/native_module.h"
#include "client/purchase/iap_module.h"
#include "engine/platform/log.h"
#include "framework/localization/localization.h"

namespace tallygrid {
namespace {

GoodsCallback OrNothing(GoodsCallback callback) {
    // Lets the methods below call back without testing for an empty function.
    return callback ? std::move(callback) : [](const JArray&) {};
}

void PayInStore(const JObject& order, TarvoPayOrder::PayCallback callback) {
    Client::Ins->Native->Order(order, std::move(callback));
}

// A purchase may change what the service has on offer, so the products are updated first.
void FetchConfirmedGoods(const GoodsCallback& callback) {
    IAPModule* shop = Client::Ins->IAP;
    shop->QueryResults([shop, callback](const JArray& goods) {
        if (goods) {
            // The goods are held back until the update is over. They are delivered even if it
            // brought no list, as `UpdateProducts` calls back either way.
            shop->UpdateProducts([callback, goods] { callback(goods); });
        } else {
            callback(nullptr);
        }
    });
}

}  // namespace

std::vector<GoodsEntry> ReadGoods(const JArray& goods) {
    return goods.ToList([](const JToken& element) {
        const JArray pair = element.OptArray();
        // [[1000, 5], [7000]] reads as 5 diamonds and a key entry with the amount 0.
        const auto numberAt = [&](int index) { return index < pair.Count() ? pair[index].OptInt() : 0; };
        return GoodsEntry{ItemTypeIAP{numberAt(0)}, numberAt(1)};
    });
}

IAPProduct::IAPProduct(std::shared_ptr<const TarvoPayOrder> payOrder) : PayOrder(std::move(payOrder)) {
    if (!PayOrder) return;
    ID = PayOrder->ID;
    Name = PayOrder->Info["name"].OptString();
    Desc = PayOrder->Info["desc"].OptString();
    ImgName = PayOrder->Info["img"].OptString();
    Type = PayOrder->Info["type"].OptEnum(IAPProductType::Consumable);
    Goods = PayOrder->Payload;
    CNPrice = PayOrder->CnPrice;
    USPrice = PayOrder->UsPrice;
    OrderIndex = PayOrder->OrderIndex;
    StoreID = PayOrder->StoreID;
    // Built after `Type` and `Desc`, because it copies both.
    OtherInfo = JObject{{"productType", Type}, {"desc", Desc}, {"payType", Client::Ins->Config->TypeName}};
}

std::string IAPProduct::LocalPrice() const {
    const JObject storePrices = (*Client::Ins->Config)[IAPModule::PricesKey].OptObject();
    // A price from the store wins. Without one, a `USPrice` of 4.99 gives "$4.99" in every
    // language but `zh`, so `zht` shows dollars too.
    if (const JToken price = storePrices[StoreID]; price.IsValue()) return price.OptString();
    if (Localization::Language() == LanguageEnum::zh) return fmt::format("￥{}", CNPrice);
    return fmt::format("${}", USPrice);
}

ProductType IAPProduct::ShopType() const {
    return PayOrder ? PayOrder->Info["ptype"].OptEnum(ProductType::Coin) : ProductType::Coin;
}

int IAPProduct::ShopIndex() const {
    return PayOrder ? PayOrder->Info["index"].OptInt() : 0;
}

int IAPProduct::AmountOf(ItemTypeIAP kind) const {
    int amount = 0;
    for (const GoodsEntry& entry : ReadGoods(Goods)) {
        // A later entry overwrites an earlier one: [[1001, 100], [1001, 50]] gives 50 for `Coin`.
        if (entry.Kind == kind) amount = entry.Amount;
    }
    return amount;
}

void IAPProduct::Consumable(GoodsCallback callback, bool isOnline) const {
    callback = OrNothing(std::move(callback));
    if (!PayOrder) {
        callback(nullptr);
        return;
    }
    // The callback holds the order and not this product, which a refresh of the list may drop
    // while the payment is running.
    PayOrder->StartPay(1, OtherInfo, PayInStore,
                       [order = PayOrder, callback, isOnline](const JObject& reply) {
                           if (!reply) {
                               callback(nullptr);
                           } else if (order->isOffine) {
                               // An offline order brings its own goods, so the service is not
                               // asked. This is tested before `isOnline`, which has no effect on
                               // such an order.
                               callback(order->Payload);
                           } else if (isOnline) {
                               callback(JArray());
                           } else {
                               FetchConfirmedGoods(callback);
                           }
                       });
}

void IAPProduct::Restore(GoodsCallback callback) const {
    callback = OrNothing(std::move(callback));
    if (!PayOrder) {
        callback(nullptr);
    } else if (Type == IAPProductType::Consumable) {
        callback(nullptr);
        log::Info("This Product is Consumable, can not restore!");
    } else {
        // The callback takes a copy of the goods. The reply only decides between success and
        // failure, not what is restored.
        Client::Ins->Native->Restore(PayOrder->ToJson(), [goods = Goods, callback](const JObject& reply) {
            callback(reply ? goods : JArray(nullptr));
        });
    }
}

}  // namespace tallygrid
