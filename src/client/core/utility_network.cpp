/*
 * Finds the time at UTC+8 by asking the clock sites one after the other, with the device's clock
 * as the last resort. GetBeijingTime chooses the order by language, and AskClockSite sends a HEAD
 * request, blocks until it ends and reads the "date" header of the reply.
 */
#include "client/core/service_addresses.h"
#include "client/core/utility.h"
#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/web_request.h"
#include "framework/localization/localization.h"

namespace tallygrid {
namespace {

// Short, as the whole game waits for the answer.
constexpr WebRequest::Limits ClockLimits{WebRequest::Answer.MostBytes, 1.5f};
constexpr int BeijingHoursAhead = 8;
constexpr int StatusOk = 200;
// A redirect serves as well as a page, since only the header of the reply is read.
constexpr int StatusFound = 302;

// Nothing when the site fails, so that the other one is worth asking.
std::optional<DateTime> AskClockSite(const std::string& address) {
    if (address.empty()) return std::nullopt;
    const WebRequestPtr request = WebRequest::Head(address, ClockLimits);
    request->Wait();
    if (!request->Error().empty()) return std::nullopt;
    if (request->Status() != StatusOk && request->Status() != StatusFound) return wall_clock::Now();

    const std::optional<DateTime> date = Utility::GMTStrParse(request->ResponseHeader("date").value_or(""));
    if (!date) return std::nullopt;
    // HTTP dates are in GMT, so 20:30 becomes 04:30 of the next day.
    return date->AddHours(BeijingHoursAhead);
}

}  // namespace

bool Utility::IsNetWorkReachable() {
    return device::IsNetworkReachable();
}

const std::array<std::string, 2>& Utility::NetTimeAddressList() {
    return ServiceAddresses::Ins().Clock;
}

DateTime Utility::GetBeijingTime() {
    // Chinese gives the order 0, 1 and any other language 1, 0, as 1 - nearest is always the other
    // site.
    const size_t nearest = Localization::Language() == LanguageEnum::zh ? 0 : 1;
    for (const size_t site : {nearest, 1 - nearest}) {
        if (const auto time = AskClockSite(NetTimeAddressList()[site])) return *time;
    }
    return wall_clock::Now();
}

std::optional<DateTime> Utility::GMTStrParse(std::string_view gmtStr) {
    return DateTime::ParseHttpDate(gmtStr);
}

}  // namespace tallygrid
