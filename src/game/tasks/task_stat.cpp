/*
 * Reads and writes the weekly counts that the task module behind `Client::Ins` holds. The shared
 * object stores nothing itself, so it needs a live client with its task module whenever a count is
 * touched.
 */
#include "game/tasks/task_stat.h"

#include "client/core/client.h"
#include "game/tasks/task_module.h"

namespace tallygrid {

std::shared_ptr<ITaskStat> DailyTaskStat::Create() {
    static const auto shared = std::make_shared<DailyTaskStat>();
    return shared;
}

const TaskStatValues& DailyTaskStat::Data() const {
    return Client::Ins->Task->WeeklyStatValue;
}

void DailyTaskStat::SetStat(const std::string& key, std::int64_t value) {
    Client::Ins->Task->WeeklyStatValue.Set(key, value);
    Client::Ins->Save();
}

std::optional<std::int64_t> DailyTaskStat::GetStat(const std::string& key) const {
    const std::int64_t* value = Data().Find(key);
    return value ? *value : 0;
}

}  // namespace tallygrid
