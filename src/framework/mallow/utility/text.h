#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/types/type_id.h"

namespace tallygrid::mallow::Utility::Text {

// The type's full name, then a dot and `name` unless that is empty.
std::string GetFullName(TypeId type, std::string_view name);

template <class T>
std::string GetFullName(std::string_view name) {
    return GetFullName(TypeId::Of<T>(), name);
}

// CR LF, CR and LF each end a line. A break at the very end adds no empty line.
std::vector<std::string> SplitToLines(std::string_view text);

// "m_MaxValue" becomes "Max Value".
std::string FieldNameForDisplay(std::string_view fieldName);

}  // namespace tallygrid::mallow::Utility::Text
