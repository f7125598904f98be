/*
 * Fills the purchase sheet from the order record: the name goes through a lookup of translated
 * texts, the price is chosen by language.
 */
#include "host/order_summary.h"

#include <fmt/args.h>

#include "engine/graphics/text.h"
#include "engine/platform/plain_text.h"
#include "engine/templates/binder.h"
#include "framework/localization/localization.h"
#include "framework/localization/localized_dict.h"

namespace tallygrid {
namespace {

// "3 Keys" is listed under the key "Host_Product_N_Keys". A product that is not listed keeps its own name.
std::string ListedName(const std::string& name) {
    std::string key = "Host_Product";
    fmt::dynamic_format_arg_store<fmt::format_context> numbers;
    // Numbers leave the key but are kept in order for the text, so one entry serves all amounts.
    // "5 Hints 2 Keys" looks up "Host_Product_N_Hints_N_Keys" and passes 5 and 2.
    for (const std::string& word : plain_text::Split(name, ' ')) {
        const std::optional<int> number = plain_text::ParseNumber<int>(word);
        if (number) numbers.push_back(*number);
        key += "_" + (number ? "N" : word);
    }
    const LocalizedDict& texts = LocalizedDict::Ins();
    return texts.Dict.contains(key) ? texts.Localized(key, numbers) : name;
}

// The order carries both prices, and the language picks one of them; nothing is converted.
std::string PriceText(const JObject& order) {
    if (Localization::Language() == LanguageEnum::zh) return fmt::format("￥{}", order["cnPrice"].OptFloat());
    return fmt::format("${}", order["usPrice"].OptFloat());
}

}  // namespace

void OrderSummary::Bind(Binder& bind) {
    bind.Field("ProductName", _name);
    bind.Field("Price", _price);
}

void OrderSummary::SetOrder(const JObject& order) {
    _name->SetText(ListedName(order["name"].OptString()));
    _price->SetText(PriceText(order));
}

}  // namespace tallygrid
