/*
 * Checks that the products fill the shop screens exactly, then writes them as a JSON array in
 * table order. CheckPlaces looks at the table as a whole before ProductJson and GoodsJson check
 * and convert the single rows, so a misplaced product is reported ahead of a bad price or payload.
 */
#include "content/tables/products_json.h"

#include <set>

#include <fmt/format.h>

#include "content/source_lines.h"
#include "framework/json/j_array.h"

namespace tallygrid::content {
namespace {

// How many products the screens show of each "ptype".
constexpr int PlacesOfType[] = {5, 5, 2, 1, 1, 1, 2, 2, 3};

// Starts with each place open, 22 by the list above, and strikes one off for each product. What is
// left at the end is a place without a product.
void CheckPlaces(const Table& products) {
    std::set<std::pair<int, int>> open;
    for (int type = 0; type < std::ssize(PlacesOfType); ++type) {
        for (int index = 0; index < PlacesOfType[type]; ++index) open.emplace(type, index);
    }
    std::set<std::string> storeIDs;
    for (const Row& product : products) {
        // The erase finds nothing both for a place that does not exist and for one that an earlier
        // product took, so one test covers both.
        product.Require(open.erase({product.Int("ptype"), product.Int("index")}) == 1,
                        "the shops have no free place of this ptype and index");
        product.Require(storeIDs.insert(product.Text("googlePlayID")).second,
                        "another product has this googlePlayID");
    }
    if (open.empty()) return;
    // The set is sorted, so the lowest ptype, then the lowest index, is reported. No single row is
    // to blame, so the error names only the file; front() relies on ReadTable refusing a table
    // without rows.
    const auto [type, index] = *open.begin();
    throw ContentError({products.front().At().File},
                       fmt::format("no product has ptype {} and index {}", type, index));
}

// The payload "Coin 500|Key 2" becomes [[1001,500],[7000,2]].
JArray GoodsJson(const Row& product) {
    const std::map<std::string, int> kinds = {{"Diamond", 1000},   {"Coin", 1001}, {"RemoveADS", 5000},
                                              {"WeeklyVip", 6000}, {"Key", 7000},  {"Chest", 7001}};
    return JArray::From(Split(product.Text("payload"), '|'), [&](const std::string& goods) {
        const std::vector<std::string> words = Split(goods, ' ');
        // The order of the tests matters: the word count guards both lookups. Split keeps empty
        // parts, so two blanks between kind and amount make three words and are refused.
        product.Require(words.size() == 2 && kinds.contains(words[0]) && ParseInt(words[1], product.At()) > 0,
                        fmt::format("\"{}\" is not a kind of goods and an amount", goods));
        return JArray{kinds.at(words[0]), ParseInt(words[1], product.At())};
    });
}

JObject ProductJson(const Row& product) {
    constexpr int Subscription = 2;
    product.Require(product.Decimal("usPrice") > 0 && product.Decimal("cnPrice") > 0,
                    "a price must be above 0");
    const JObject info = {{"name", product.Text("name")},
                          {"desc", product.Text("name")},
                          {"type", product.IntBetween("type", 0, Subscription)},
                          {"ptype", product.Int("ptype")},
                          {"index", product.Int("index")}};
    return {{"id", product.Int("ID")},
            {"name", product.Text("name")},
            {"payload", GoodsJson(product)},
            {"info", info},
            {"usPrice", product.Decimal("usPrice")},
            {"cnPrice", product.Decimal("cnPrice")},
            {"googlePlayID", product.Text("googlePlayID")},
            {"order", product.Int("ID")}};
}

}  // namespace

std::string ProductsJson(const Table& products) {
    CheckPlaces(products);
    return JArray::From(products, ProductJson).ToString();
}

}  // namespace tallygrid::content
