#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tallygrid {

class JObject;

// Where the outside services are. An empty address means that there is no such service: nothing is sent to
// it, and a call fails without an error in the log. All are empty at first.
struct ServiceAddresses {
    // The addresses in use. Assign to it before the client starts.
    static ServiceAddresses& Ins();

    // Reads the "Services" object of the settings: {"game", "account", "userCentre", "promotion", "clock":
    // [two addresses]}. Throws std::invalid_argument for an unknown member or one that is no web address.
    static ServiceAddresses FromJson(const JObject& services);

    // `base` followed by `path`; empty when `base` is.
    static std::string Join(const std::string& base, std::string_view path) {
        return base.empty() ? base : base + std::string(path);
    }

    // Base addresses, without a "/" at the end.
    std::string Game;
    std::string Account;
    std::string UserCentre;
    std::string Promotion;
    // Sites whose "date" header tells the time: one inside mainland China, then one for everywhere else.
    std::array<std::string, 2> Clock;
};

}  // namespace tallygrid
