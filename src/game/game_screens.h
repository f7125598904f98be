#pragma once

#include <memory>

#include "engine/platform/date_time.h"
#include "game/items/item_type.h"

namespace tallygrid {

// What the rules ask of the screens above them. The application installs a subclass; until then every call
// does nothing.
class GameScreens {
public:
    static GameScreens& Ins();
    // Null returns to doing nothing.
    static void Set(std::shared_ptr<GameScreens> screens);

    virtual ~GameScreens() = default;

    // The notice that an adventure season can start.
    virtual void ShowSeasonStartNotice() {}

    // Once a second during a season, for the chest row if there is one.
    virtual void RefreshChestCountdowns(DateTime /*networkTime*/) {}
    virtual void PauseChestCountdowns() {}

    virtual bool IsHomeShowing() const { return false; }
    // Closes whatever lies above the home screen.
    virtual void ReturnHome() {}

    // Flies a task's reward, which is in the bag already, to the currency bar and rolls its counter up.
    virtual void FlyTaskReward(ItemType /*type*/, int /*amount*/) {}
};

}  // namespace tallygrid
