#pragma once

#include <functional>
#include <string>

#include "framework/json/json.h"

namespace tallygrid {

class JsonLiteDB;

// One service of the game, as the client starts, saves and ends it. A plain module derives from `Tracked` as
// well, to own listeners; one that needs frames derives from `Component`, and lives on the client's object.
class BaseModule {
public:
    using Action = std::function<void()>;

    virtual ~BaseModule() = default;

    // `db` holds the content tables and lives as long as the client. `json` is the whole save object. The
    // module calls `cb` exactly once, now or later; the next module starts inside that call.
    virtual void Init(const JsonLiteDB& db, const JObject& json, Action cb) = 0;
    // After every module has called back.
    virtual void Ready() {}
    // When the client goes, even if `Init` never ran.
    virtual void Destroy() {}

    // The module's member of the save object. With an empty key or an empty handle nothing is saved.
    virtual std::string ToJsonKey() { return {}; }
    virtual JObject ToJsonValue() { return nullptr; }
};

}  // namespace tallygrid
