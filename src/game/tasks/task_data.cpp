/*
 * Builds a weekly task's data from a table row and finds the task's live state by ID.
 */
#include "game/tasks/task_data.h"

#include "client/core/client.h"
#include "game/loading/load_error.h"
#include "game/loading/table_row.h"
#include "game/tasks/task_module.h"

namespace tallygrid {

TaskData::TaskData(const TableRow& row)
    : ID(row.Int("ID")),
      Title(row.Title("Title_zh")),
      TaskType(row.Cell("TaskType").OptString()),
      TaskGoal(row.Cell("TaskGoal").OptInt()),
      RewardType(tallygrid::RewardType{row.Int("RewardType")}),
      RewardNormal(row.Int("Reward_id"), row.Int("Reward_Amount_1")),
      RewardVip(row.Int("Reward_id"), row.Int("Reward_Amount_2")) {
    // Both rewards use the same Reward_id, so testing one covers both. Failing here keeps
    // GetReward from using a null item.
    if (!RewardNormal.Data)
        throw LoadError(fmt::format("Reward_id: there is no item {}", row.Int("Reward_id")));
}

TaskInfo* TaskData::MyInfo() const {
    return (*Client::Ins->Task)[ID];
}

}  // namespace tallygrid
