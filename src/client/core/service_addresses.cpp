/*
 * Turns the settings' object of service addresses into a ServiceAddresses value and holds the one
 * instance in use. FromJson fills a fresh value member by member and throws at the first bad one,
 * so a failed read leaves the instance in use as it was. What it returns takes effect only once it
 * is assigned to Ins().
 */
#include "client/core/service_addresses.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/device.h"
#include "framework/json/json.h"

namespace tallygrid {
namespace {

[[noreturn]] void Refuse(std::string_view name, std::string_view problem) {
    throw std::invalid_argument(fmt::format("the service \"{}\" {}", name, problem));
}

std::string ReadAddress(std::string_view name, const JToken& node) {
    const std::optional<std::string> address = node.GetString();
    // An empty string passes, as it means that there is no such service.
    if (!address || !(address->empty() || device::IsWebAddress(*address))) {
        Refuse(name, "needs an http or https address");
    }
    return *address;
}

std::string ReadBase(std::string_view name, const JToken& node) {
    std::string address = ReadAddress(name, node);
    while (address.ends_with('/')) address.pop_back();
    // Join puts a path straight behind the base, so "host/game//" must become "host/game" here.
    return address;
}

std::array<std::string, 2> ReadPair(std::string_view name, const JToken& node) {
    if (!node.IsArray() || node.Count() != 2) Refuse(name, "needs a list of two addresses");
    return {ReadAddress(name, node[0]), ReadAddress(name, node[1])};
}

}  // namespace

ServiceAddresses& ServiceAddresses::Ins() {
    static ServiceAddresses addresses;
    return addresses;
}

ServiceAddresses ServiceAddresses::FromJson(const JObject& services) {
    ServiceAddresses addresses;
    for (const auto& [name, node] : services.Members()) {
        if (name == "game") {
            addresses.Game = ReadBase(name, node);
        } else if (name == "account") {
            addresses.Account = ReadBase(name, node);
        } else if (name == "userCentre") {
            addresses.UserCentre = ReadBase(name, node);
        } else if (name == "promotion") {
            addresses.Promotion = ReadBase(name, node);
        } else if (name == "clock") {
            addresses.Clock = ReadPair(name, node);
        } else {
            // A misspelt member stops the reading instead of quietly leaving its service without
            // an address.
            Refuse(name, "is not known");
        }
    }
    return addresses;
}

}  // namespace tallygrid
