#include "client/gameservice/tarvo_pay_order.h"

#include <algorithm>
#include <limits>

#include "client/gameservice/tarvo_center.h"
#include "engine/platform/log.h"

namespace tallygrid {
namespace {

// The game buys one at a time. Far beyond that a count is no purchase, and would only fill the memory.
constexpr int MaxPaymentCount = 1000;

// The parameters that every order call starts with.
JObject BuyerParameters() {
    const TarvoConfig app = TarvoCenter::AppConfig().value_or(TarvoConfig());
    return {
        {"appId", app.AppID}, {"pkgType", app.PkgType}, {"udid", app.UDID}, {"uid", TarvoCenter::CurUid()}};
}

std::vector<TarvoPayOrder> ReadOrders(const JArray& list) {
    std::vector<TarvoPayOrder> orders;
    for (const JToken& product : list) {
        try {
            orders.emplace_back(product.AsObject());
        } catch (const JsonException& failure) {
            log::Error("Left out the product {}: {}", product.ToString(), failure.what());
        }
    }
    return orders;
}

JArray PaidGoods(const JArray& payments) {
    GoodsTally tally;
    for (const JToken& payment : payments) {
        const int count = payment.Get("count").OptInt();
        if (count > MaxPaymentCount) {
            log::Error("Left out a payment with the count {}", count);
        } else if (count > 0) {
            tally.Add(payment.Get("payload").OptArray(), count);
        }
    }
    return tally.Total();
}

void AddPurchase(JObject& order, int count, const JObject& otherInfo) {
    order["count"] = count;
    order["desc"] = otherInfo["desc"].OptString();
    order["type"] = otherInfo["productType"].OptInt();
}

// Takes the prices and the number that the service gave the order. Throws when one of them is missing.
void AddServiceTerms(JObject& order, const JObject& answer) {
    order["usPrice"] = answer["usPrice"].AsFloat();
    order["cnPrice"] = answer["cnPrice"].AsFloat();
    order["orderId"] = answer["orderId"].AsString();
}

}  // namespace

void GoodsTally::Add(const JArray& goods, int times) {
    for (const JToken& element : goods) {
        const JArray pair = element.OptArray();
        const auto numberAt = [&](int index) { return index < pair.Count() ? pair[index].OptInt() : 0; };
        const int kind = numberAt(0);
        const auto [place, isNew] = _places.try_emplace(kind, _sums.size());
        if (isNew) _sums.emplace_back(kind, 0);
        _sums[place->second].second += std::int64_t{numberAt(1)} * times;
    }
}

JArray GoodsTally::Total() const {
    JArray total;
    for (const auto& [kind, sum] : _sums) {
        const auto amount = static_cast<int>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (amount != sum)
            log::Error("The goods of the kind {} add up to {}, and stop at {}", kind, sum, amount);
        total.Add(JArray{kind, amount});
    }
    return total;
}

TarvoPayOrder::TarvoPayOrder(const JObject& json)
    : ID(json["id"].AsInt()),
      Name(json["name"].AsString()),
      Payload(json["payload"].AsArray()),
      Info(json["info"].AsObject()),
      UsPrice(json["usPrice"].AsFloat()),
      CnPrice(json["cnPrice"].AsFloat()),
      StoreID(json["googlePlayID"].OptString()),
      OrderIndex(json["order"].AsInt()) {}

void TarvoPayOrder::GetOrderList(ListCallback callback, const std::string& offlineList) {
    if (!offlineList.empty()) {
        const JArray list = JArray::OptParse(offlineList, nullptr);
        if (!list) log::Error("The offline product list is not a JSON array");
        std::vector<TarvoPayOrder> orders = ReadOrders(list ? list : JArray());
        for (TarvoPayOrder& order : orders) order.isOffine = true;
        callback(orders);
        return;
    }
    TarvoCenter::RequestAPI("Order.GetList", BuyerParameters(), [callback](const TarvoReply& reply) {
        callback(ReadOrders(reply.Result.OptArray()));
    });
}

void TarvoPayOrder::GetPayResult(GoodsCallback callback) {
    TarvoCenter::RequestAPI("Order.GetPayResult", BuyerParameters(), [callback](const TarvoReply& reply) {
        callback(reply.Result.IsArray() ? PaidGoods(reply.Result.AsArray()) : JArray(nullptr));
    });
}

void TarvoPayOrder::StartPay(int count, const JObject& otherInfo, PayFunction pay,
                             PayCallback callback) const {
    JObject order = ToJson();
    if (isOffine) {
        AddPurchase(order, count, otherInfo);
        pay(order, std::move(callback));
        return;
    }
    JObject parameters = BuyerParameters();
    parameters["id"] = ID;
    parameters["count"] = count;
    parameters["payType"] = otherInfo["payType"].OptString();
    TarvoCenter::RequestAPI("Order.CreateOrder", parameters, [=](const TarvoReply& reply) mutable {
        const JObject answer = reply.Result.GetObject();
        if (!answer || !log::Guard([&] { AddServiceTerms(order, answer); })) {
            callback(nullptr);
            return;
        }
        AddPurchase(order, count, otherInfo);
        order["ext"] = answer["ext"].OptObject();
        pay(order, callback);
    });
}

JObject TarvoPayOrder::ToJson() const {
    return {{"id", ID},           {"name", Name},      {"storeID", StoreID}, {"uid", TarvoCenter::CurUid()},
            {"usPrice", UsPrice}, {"cnPrice", CnPrice}};
}

}  // namespace tallygrid
