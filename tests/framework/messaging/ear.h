#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tallygrid {

// A listener for the tests of the hubs.
struct Ear : Tracked {
    void OnNumber(int number) { Heard.push_back(number); }
    void OnNothing() { Heard.push_back(0); }

    std::vector<int> Heard;
};

}  // namespace tallygrid
