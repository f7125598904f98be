/*
 * Turns a time of day or a delay into Unix milliseconds and passes it with its text to the native
 * host, once for `Send` and as a daily repeat for `Register`.
 */
#include "client/notification/notification_module.h"

#include <algorithm>

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/platform/wall_clock.h"

namespace tallygrid {

DateTime NotificationTime::ToDateTime() {
    const DateTime now = wall_clock::Now();
    if (AddSecond != 0) return now.AddSeconds(AddSecond);

    // The filled-in fields stay in the object, so a later call reuses the first hour. With nothing
    // set, a call at 14:25 gives 14:00:00 today, which has already passed.
    if (Hour == Unset) Hour = now.Hour();
    if (Minute == Unset) Minute = 0;
    if (Second == Unset) Second = 0;
    return {now.Year(), now.Month(), now.Day(), Hour, Minute, Second};
}

std::int64_t NotificationTime::ToTimeMillis() {
    // The epoch is in UTC, so the local time is converted before the subtraction; otherwise the
    // result would be off by the zone's offset.
    const TimeSpan sinceEpoch = wall_clock::ToUtc(ToDateTime()) - DateTime::UnixEpoch();
    return static_cast<std::int64_t>(sinceEpoch.TotalMilliseconds());
}

void NotificationModule::Init(const JsonLiteDB&, const JObject&, Action cb) {
    Clean();
    cb();
}

void NotificationModule::Clean() {
    Client::Ins->Native->CleanNotification();
}

void NotificationModule::Register() {
    for (const auto& info : _repeatDayMessage) Schedule(info->Title, info->Message, info->Time, true);
}

void NotificationModule::Schedule(const std::string& title, const std::string& message,
                                  NotificationTime& time, bool isRepeatDay) {
    Client::Ins->Native->LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
}

void NotificationModule::Send(NotificationInfo& info) {
    Schedule(info.Title, info.Message, info.Time, false);
}

void NotificationModule::AddRepeat(std::shared_ptr<NotificationInfo> info) {
    // Pointers are compared, so two separate objects with the same text are both kept.
    if (std::ranges::count(_repeatDayMessage, info) == 0) _repeatDayMessage.push_back(std::move(info));
}

}  // namespace tallygrid
