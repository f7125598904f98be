#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/json/json.h"

namespace tallygrid {

// One product that can be paid for, from the game service or from the offline list that the game ships.
class TarvoPayOrder {
public:
    // Gets the host's reply, or an empty handle when nothing was paid.
    using PayCallback = std::function<void(const JObject& reply)>;
    // Takes the payment for an order record in the host's store.
    using PayFunction = std::function<void(const JObject& order, PayCallback callback)>;
    using ListCallback = std::function<void(const std::vector<TarvoPayOrder>& orders)>;
    // Gets an empty handle on failure.
    using GoodsCallback = std::function<void(const JArray& goods)>;

    // Throws when a member other than "googlePlayID" is missing or of the wrong kind.
    explicit TarvoPayOrder(const JObject& json);

    // With an `offlineList`, a JSON array of products, it calls back at once. Without one it asks the
    // service. A malformed product is logged and left out; any other failure gives an empty list.
    static void GetOrderList(ListCallback callback, const std::string& offlineList);
    // The goods of the payments that the service has confirmed.
    static void GetPayResult(GoodsCallback callback);

    // Makes the order record, with the service's help unless the product is offline, and hands it to `pay`.
    // `otherInfo` has "desc", "productType" and "payType".
    void StartPay(int count, const JObject& otherInfo, PayFunction pay, PayCallback callback) const;

    JObject ToJson() const;

    int ID;
    std::string Name;
    // The goods, as [kind, amount] pairs.
    JArray Payload;
    JObject Info;
    float UsPrice;
    float CnPrice;
    std::string StoreID;
    int OrderIndex;
    bool isOffine = false;
};

}  // namespace tallygrid
