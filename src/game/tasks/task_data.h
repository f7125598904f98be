#pragma once

#include <string>

#include "game/items/item_info.h"

namespace tallygrid {

class TaskInfo;

// `VIP`: one reward, `RewardNormal`, for a VIP only. `Both`: that for everyone, and `RewardVip` besides.
enum class RewardType { VIP = 1, Both };

// One row of the table "WeeklyTask". Both rewards are of one item, which the catalogue has.
struct TaskData {
    explicit TaskData(const TableRow& row);

    TaskInfo* MyInfo() const;

    int ID;
    std::string Title;
    // Names the checker.
    std::string TaskType;
    int TaskGoal;
    tallygrid::RewardType RewardType;
    RewardItemInfo RewardNormal;
    RewardItemInfo RewardVip;
};

}  // namespace tallygrid
