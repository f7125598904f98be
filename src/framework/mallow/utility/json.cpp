/*
 * Hands JSON work to the helper in the slot. The overloads for bytes go through Converter and then
 * the text versions, so the helper deals only in text.
 */
#include "framework/mallow/utility/json.h"

#include "framework/mallow/utility/converter.h"
#include "framework/mallow/utility/helper_slot.h"

namespace tallygrid::mallow::Utility::Json {
namespace {

// constinit makes the slot ready before any dynamic initializer runs, so one of those may set the
// helper.
constinit HelperSlot<IJsonHelper> jsonHelper("JSON");

}  // namespace

void SetJsonHelper(std::shared_ptr<IJsonHelper> helper) {
    jsonHelper.Set(std::move(helper));
}

std::string ToJson(const std::any& obj) {
    return jsonHelper->ToJson(obj);
}

Bytes ToJsonData(const std::any& obj) {
    return Converter::GetBytes(ToJson(obj));
}

std::any ToObject(TypeId objectType, std::string_view json) {
    // Checked before the slot is used, so a bad type is reported even while no helper is set.
    if (!objectType) throw MallowException("Object type is invalid.");
    return jsonHelper->ToObject(objectType, json);
}

std::any ToObject(TypeId objectType, ByteView jsonData) {
    return ToObject(objectType, Converter::GetString(jsonData));
}

}  // namespace tallygrid::mallow::Utility::Json
