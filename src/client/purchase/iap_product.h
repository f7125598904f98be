#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/gameservice/tarvo_pay_order.h"

namespace tallygrid {

enum class IAPProductType { Consumable, NonConsumable, Subscription };

// Where the shop screens place a product.
enum class ProductType { Coin, Diamond, SpecialGift, SuperGift, WeekVip, Old, Key, KeyGift, Lack };

// The kinds of goods. A list of goods is an array of [kind, amount] pairs.
enum class ItemTypeIAP {
    Diamond = 1000,
    Coin = 1001,
    RemoveADS = 5000,
    WeeklyVip = 6000,
    Key = 7000,
    Chest = 7001,
};

struct GoodsEntry {
    ItemTypeIAP Kind;
    int Amount;
};

// What a pair lacks reads as 0.
std::vector<GoodsEntry> ReadGoods(const JArray& goods);

// Receives a list of goods, or an empty handle after a failure.
using GoodsCallback = TarvoPayOrder::GoodsCallback;

// Something that the shop sells, made from one of the game service's pay orders. Buying it grants nothing:
// the buyer hands the goods to `IAPModule::UpdateResults`.
class IAPProduct {
public:
    // Without a pay order it is empty, and cannot be bought.
    explicit IAPProduct(std::shared_ptr<const TarvoPayOrder> payOrder);

    // The store's own price text when the host has sent one, else the price in dollars or yuan.
    std::string LocalPrice() const;
    // The pay order's "ptype", and its "index" among the products of that type.
    ProductType ShopType() const;
    int ShopIndex() const;
    // The amount in the last of its goods of that kind, or 0.
    int AmountOf(ItemTypeIAP kind) const;

    // Buys it once. With `isOnline` the goods of an online order come later, by themselves, and the callback
    // receives an empty list.
    void Consumable(GoodsCallback callback, bool isOnline = false) const;
    void Restore(GoodsCallback callback) const;

    int ID = 0;
    std::string Name;
    std::string Desc;
    std::string ImgName;
    IAPProductType Type = IAPProductType::Consumable;
    JArray Goods;
    float CNPrice = 0;
    float USPrice = 0;
    int OrderIndex = 0;
    std::string StoreID;
    std::shared_ptr<const TarvoPayOrder> PayOrder;
    // Sent along with the order.
    JObject OtherInfo;
};

// Shared, so that a screen can keep a product while the list is refreshed.
using IAPProductPtr = std::shared_ptr<const IAPProduct>;

}  // namespace tallygrid
