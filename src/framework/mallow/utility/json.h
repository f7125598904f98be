#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "framework/mallow/utility/bytes.h"
#include "framework/types/type_id.h"

// Objects as JSON, through a helper that the application sets. Without one, all throw `MallowException`.
namespace tallygrid::mallow::Utility::Json {

class IJsonHelper {
public:
    virtual ~IJsonHelper() = default;

    virtual std::string ToJson(const std::any& obj) = 0;
    virtual std::any ToObject(TypeId objectType, std::string_view json) = 0;
};

void SetJsonHelper(std::shared_ptr<IJsonHelper> helper);

std::string ToJson(const std::any& obj);
Bytes ToJsonData(const std::any& obj);

std::any ToObject(TypeId objectType, std::string_view json);
std::any ToObject(TypeId objectType, ByteView jsonData);

// From a text or from its bytes.
template <class T, class Source>
T ToObject(const Source& json) {
    return std::any_cast<T>(ToObject(TypeId::Of<T>(), json));
}

}  // namespace tallygrid::mallow::Utility::Json
