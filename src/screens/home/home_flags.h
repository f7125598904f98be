#pragma once

#include "engine/core/ref.h"
#include "framework/ui/ui_group.h"

namespace tallygrid {

// What the puzzle's screens and the home screen tell each other about the hint-cross option, and the way back
// to the home screen, which derives from this. It lasts for the run and is never saved.
class HomeFlags {
public:
    static void AddPassLevelCount() { ++PassLevelCount; }
    static void ResetPassLevelCount() { PassLevelCount = 0; }
    static void AddExitGameCount() { ++ExitGameCount; }
    static void ResetExitGameCount() { ExitGameCount = 0; }
    static void SetIsFirstOpen(bool isOpen) { IsGuideOpen = isOpen; }
    static void SetIsGuideClose(bool isClose) { IsGuideClose = isClose; }

    // Closes and destroys every screen above the home screen. Does nothing before that has been shown.
    static void ReturnHome();
    // Forgets all of it, as at the program's start.
    static void Reset();

    // The home screen with its currency bar.
    static inline Ref<UIGroup> UiGroup_;

    // Levels won with the hint-cross option on, and levels left unfinished with it off.
    static inline int PassLevelCount = 0;
    static inline int ExitGameCount = 0;

    // An offer has just switched the option on, so the next level shows its starter crosses.
    static inline bool IsGuideOpen = false;
    // The offer to switch it off was followed into the settings; the player did switch it off there.
    static inline bool IsGuideClose = false;
    static inline bool IsClose = false;
};

}  // namespace tallygrid
