/*
 * Words the lock cover from the page's place in its list and the number of completed levels.
 */
#include "activities/hub/lock_text.h"

#include "client/core/client.h"
#include "framework/localization/localized_util.h"
#include "game/progress/game_module.h"

namespace tallygrid {

std::string LockText(bool isFirstPage, int levelsToUnlock) {
    if (!isFirstPage) {
        return LocalizedUtil::T("UI_PICTUREACTIVITY_LOCK", LocalizedUtil::T("UI_PROACTIVITY_LOCK_TIP"));
    }
    // With 10 levels needed and 7 completed, 3 are left; with 12 completed the result is held at
    // 0.
    const int levelsLeft = levelsToUnlock - Client::Ins->Game->GetCompletedLevelNum();
    return LocalizedUtil::T("UI_PICTUREACTIVITY_FIRSTLOCK", std::max(levelsLeft, 0));
}

}  // namespace tallygrid
