#pragma once

#include <vector>

#include "client/core/base_module.h"
#include "client/purchase/iap_product.h"
#include "engine/core/ref.h"
#include "framework/util/ordered_map.h"

namespace tallygrid {

// Keeps the shop's products and grants what was bought. The products come from the asset "OfflineIAP" when
// the game has one, else from the game service. At start-up it also collects goods that were paid for in an
// earlier run.
class IAPModule : public Tracked, public BaseModule {
public:
    // The configuration key of the store's price texts, by `StoreID`.
    static constexpr const char* PricesKey = "IAPPrice";

    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;
    void Ready() override;

    // By `OrderIndex`. Empty until the first update has finished.
    std::vector<IAPProductPtr> GetProductList() const;
    // The product of a shop slot, or null.
    IAPProductPtr FindProduct(ProductType type, int index = 0) const;
    // Always calls back. When no list arrives, the products stay as they are.
    void UpdateProducts(Action cb);

    // Asks the game service for the goods of confirmed payments. It hands each out only once.
    void QueryResults(GoodsCallback callback);
    // Grants the goods, each kind once with its amounts added up, and saves. Chests are left to the shop that
    // sold them.
    void UpdateResults(const JArray& result, bool isRestore = false);

    OrderedMap<int, IAPProductPtr> Products;

private:
    void ReplaceProducts(const std::vector<TarvoPayOrder>& orders);
    void OnHostPayment();
    void CollectPaidGoods();
    void SendProductsToHost() const;
};

}  // namespace tallygrid
