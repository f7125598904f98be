#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/client_event.h"
#include "engine/core/signal.h"
#include "engine/platform/plain_text.h"
#include "framework/types/type_name.h"
#include "game/tasks/task_stat.h"

namespace tallygrid {

class JObject;
class TaskInfo;

// Measures the progress of one task against its goal, and tells when the goal is reached or lost again. It
// listens to its events only while it is switched on, and switches itself off on completion.
class TaskChecker : public Tracked {
public:
    using Factory = std::function<std::unique_ptr<TaskChecker>()>;

    // The checker of a task type: a registered one, else one of the game's own. An unknown type is logged and
    // gets a `NullTaskChecker`. Without a store it counts into nothing.
    static std::unique_ptr<TaskChecker> CreateChecker(const std::string& name, int goal,
                                                      std::shared_ptr<ITaskStat> stat = nullptr);
    template <class Checker>
    static std::unique_ptr<TaskChecker> CreateChecker(int goal, std::shared_ptr<ITaskStat> stat = nullptr) {
        return Prepared(std::make_unique<Checker>(), goal, std::move(stat));
    }
    static std::unique_ptr<TaskChecker> CreateDefaultChecker();

    static void RegisterChecker(const std::string& name, Factory factory);
    // Under the class's name without "Checker".
    template <class Checker>
    static void RegisterCheckerClass() {
        const std::string name = plain_text::ReplaceAll(TypeName<Checker>(), "Checker", "");
        RegisterChecker(name, [] { return std::make_unique<Checker>(); });
    }
    static void ClearRegistedChecker();

    // A checker with state of its own would take it from the task's saved record here. The game's checkers
    // keep their counts in the store instead, so nothing calls it.
    virtual void OnInitTaskInfo(TaskInfo& /*info*/, const JObject& /*json*/) {}
    virtual int TaskProgress() const = 0;
    // The key under which the store keeps its count; empty for a checker that keeps none.
    virtual std::string StatKey() const { return {}; }
    virtual int TaskGoal() const { return _goal; }
    virtual void SetTaskGoal(int goal) { _goal = goal; }
    // Such as "3/5"; never more than the goal.
    virtual std::string ProgressStr() const;
    // Whether the page lists the task as open.
    virtual bool IsShow(const TaskInfo& task) const;

    bool Completed() const { return _completed; }
    // Compares the progress with the goal, and gives `Completed`.
    virtual bool Check();
    virtual void SetAsCompleted();

    bool Enabled() const { return _enabled; }
    // Switching on also checks.
    void SetEnabled(bool enabled);

    Signal<> OnTaskComplete;
    Signal<> OnTaskFail;

protected:
    virtual std::vector<const ClientEvent*> EventEnums() const { return {}; }
    virtual void OnEvent(const Args& args);
    virtual void OnSwitchOn();
    virtual void OnSwitchOff();

    void SetStat(const std::string& key, std::int64_t value) { _taskStat->SetStat(key, value); }
    // 0 when the store has no such key.
    int GetStat(const std::string& key) const;

private:
    static std::unique_ptr<TaskChecker> Prepared(std::unique_ptr<TaskChecker> checker, int goal,
                                                 std::shared_ptr<ITaskStat> stat);

    std::shared_ptr<ITaskStat> _taskStat = std::make_shared<NullTaskStat>();
    bool _enabled = false;
    bool _completed = false;
    int _goal = 0;
};

// The placeholder, which never completes.
class NullTaskChecker : public TaskChecker {
public:
    int TaskProgress() const override { return 0; }
    int TaskGoal() const override { return 1; }
};

// Complete from the start.
class DefaultTaskChecker : public TaskChecker {
public:
    int TaskProgress() const override { return 1; }
    int TaskGoal() const override { return 1; }
};

}  // namespace tallygrid
