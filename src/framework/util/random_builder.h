#pragma once

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/platform/random.h"

namespace tallygrid {

// Draws items at random, each as often as its share of all the weights.
template <class T>
class RandomBuilder {
public:
    // An item whose weight is not above zero is never drawn.
    explicit RandomBuilder(const std::vector<std::pair<T, int>>& config) {
        for (const auto& [item, weight] : config) {
            if (weight <= 0) continue;
            _maxPoint += weight;
            _axis.emplace(_maxPoint, item);
        }
    }

    // Throws when there is nothing to draw.
    const T& GetNext() const {
        const auto entry = _axis.upper_bound(random::Range(0, _maxPoint));
        if (entry == _axis.end()) throw std::logic_error("产生器逻辑出错");
        return entry->second;
    }

private:
    // Each item under the sum of the weights up to and including its own.
    std::map<int, T> _axis;
    int _maxPoint = 0;
};

}  // namespace tallygrid
