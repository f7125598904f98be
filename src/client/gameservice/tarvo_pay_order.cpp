#include "client/gameservice/tarvo_pay_order.h"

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
    JArray goods;
    for (const JToken& payment : payments) {
        const int count = payment.Get("count").OptInt();
        if (count > MaxPaymentCount) {
            log::Error("Left out a payment with the count {}", count);
            continue;
        }
        const JArray payload = payment.Get("payload").OptArray();
        for (int left = count; left > 0; --left) goods.AddRange(payload.Copy());
    }
    return goods;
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
