#pragma once

#include <cstdlib>

#include "engine/platform/plain_text.h"

namespace tallygrid {

// The endurance tests run in a short form by default. An environment variable gives them another length or
// seed; scripts/endurance.sh runs the long forms.
inline int EnduranceSetting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? plain_text::ParseNumber<int>(text).value() : usual;
}

}  // namespace tallygrid
