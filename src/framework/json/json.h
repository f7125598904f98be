#pragma once

// The JSON tree. Start reading at j_token.h.
//
//     JObject level{{"ID", 7}, {"Name", name}, {"Cells", JArray{1, 0, 2}}};
//     level["Stars"] = 3;
//     int coins = JObject::OptParse(text).Get("Bag.Coins").OptInt(0);
//     for (const auto& [name, node] : level.Members()) ...

#include "framework/json/j_array.h"
#include "framework/json/j_object.h"
#include "framework/json/j_token.h"
#include "framework/json/j_value.h"
#include "framework/json/json_exception.h"
