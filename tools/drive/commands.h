#pragma once

#include <string_view>

#include "drive/driver.h"

namespace tallygrid {

// Carries out one line of the driver's language, and answers {"ok":true,...} or {"ok":false,"error":"..."}.
JObject Execute(Driver& driver, std::string_view line);

}  // namespace tallygrid
