#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/util/ordered_map.h"

namespace tallygrid {

using TaskStatValues = OrderedMap<std::string, std::int64_t>;

// The statistics that a task's checker counts into.
class ITaskStat {
public:
    virtual ~ITaskStat() = default;

    virtual const TaskStatValues& Data() const = 0;
    virtual void SetStat(const std::string& key, std::int64_t value) = 0;
    virtual std::optional<std::int64_t> GetStat(const std::string& key) const = 0;
};

// The task module's statistics of this week. Every change asks for a save, and a missing key reads 0.
class DailyTaskStat : public ITaskStat {
public:
    // The one instance that all weekly tasks share.
    static std::shared_ptr<ITaskStat> Create();

    const TaskStatValues& Data() const override;
    void SetStat(const std::string& key, std::int64_t value) override;
    std::optional<std::int64_t> GetStat(const std::string& key) const override;
};

// Keeps nothing.
class NullTaskStat : public ITaskStat {
public:
    const TaskStatValues& Data() const override { return _nothing; }
    void SetStat(const std::string&, std::int64_t) override {}
    std::optional<std::int64_t> GetStat(const std::string&) const override { return std::nullopt; }

private:
    TaskStatValues _nothing;
};

}  // namespace tallygrid
