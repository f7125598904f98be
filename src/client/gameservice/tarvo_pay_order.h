#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/json/json.h"

namespace tallygrid {

// Adds up lists of goods, [kind, amount] pairs, to one pair for each kind, in the order in which the kinds
// first come, so that goods repeated many times cost no more than goods named once. What a pair lacks reads
// as 0, and a kind named without an amount is kept.
class GoodsTally {
public:
    void Add(const JArray& goods, int times = 1);
    // A sum beyond the range of an int stops at its end, and is logged.
    JArray Total() const;

private:
    // A reply within its size limit cannot take a sum of products of ints and counts past this range.
    std::vector<std::pair<int, std::int64_t>> _sums;
    std::unordered_map<int, std::size_t> _places;
};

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
    // The goods of the payments that the service has confirmed, added up by kind.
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
