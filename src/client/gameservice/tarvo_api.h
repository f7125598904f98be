#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/task.h"
#include "framework/json/json.h"

namespace tallygrid {

// How a call of the game service ended.
struct TarvoReply {
    // No answer came.
    std::optional<std::string> NetworkError;
    // The service refused, or the answer was malformed.
    std::optional<std::string> ServiceError;
    // What came was not the service's JSON, as from the sign-in page of a public network.
    bool IsMalformed = false;
    // A `JNone` unless the call succeeded with a result.
    JToken Result = JNone();
};

using TarvoCallback = std::function<void(const TarvoReply& reply)>;

// The wire format of the game service.
namespace tarvo_api {

bool IsConfigured();

// Posts {"P": parameters}, deflated, to the path of the action: "Report.Upload" goes to /api/report/upload.
// `callback` may be empty, and never runs before the next frame.
Task Request(std::string action, JObject parameters, TarvoCallback callback);

}  // namespace tarvo_api
}  // namespace tallygrid
