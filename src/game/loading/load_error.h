#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tallygrid {

// Content or a saved member that the game cannot start with. The message leads from the table or the save
// down to the bad value.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs `read`, and puts `place` before the message of whatever it throws.
template <class Read>
auto ReadingAt(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const std::exception& failure) {
        throw LoadError(std::string(place) + ": " + failure.what());
    }
}

}  // namespace tallygrid
