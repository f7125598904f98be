#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace tallygrid {

class ListView;
class Text;

// The home screen's page of the week's tasks, with the time until they start over.
class WeeklyTaskBoard : public Component {
public:
    // Writes the time left, in whole seconds.
    static void UpdateTime(std::int64_t time, Text& txt);

    void Bind(Binder& bind) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void InitWeeklyTaskListView();
    void InitVip();
    void ChangeVip() { InitVip(); }

    Ref<ListView> WeeklyScroller;
    Ref<Text> TxtTaskCountDownTime;
    Ref<SceneObject> ObjVip;
    Ref<SceneObject> ObjNotVip;
    // What the countdown shows.
    std::int64_t _shownLeftTime = 0;
};

}  // namespace tallygrid
