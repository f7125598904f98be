#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/base_module.h"
#include "engine/platform/date_time.h"

namespace tallygrid {

// A time of today, or a delay from now.
struct NotificationTime {
    static constexpr int Unset = -1;

    // In local time, and possibly past. It first fixes an unset hour at the current one, and an unset minute
    // or second at 0.
    DateTime ToDateTime();
    // The same in Unix milliseconds.
    std::int64_t ToTimeMillis();

    int Hour = Unset;
    int Minute = Unset;
    int Second = Unset;
    // Unless 0, it counts in place of the time of day.
    int AddSecond = 0;
};

struct NotificationInfo {
    std::string Title;
    std::string Message;
    NotificationTime Time;
};

// The device's local notifications, through the host. Pending ones are cleared whenever the game comes to the
// foreground, and the daily messages are scheduled whenever it leaves.
class NotificationModule : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;

    void Clean();
    // Schedules every daily message.
    void Register();
    void Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                  bool isRepeatDay);
    void Send(NotificationInfo& info);
    // Adds a daily message for this run, unless that very one is known.
    void AddRepeat(std::shared_ptr<NotificationInfo> info);

private:
    std::vector<std::shared_ptr<NotificationInfo>> _repeatDayMessage;
};

}  // namespace tallygrid
