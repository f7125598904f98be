/*
 * Runs the hint lesson as a small state machine. `guideProgress` holds the step, and each change
 * goes through `Enter`, which writes the banner and asks the play screen to aim at the next
 * target. The play screen reports back through `OnChangeTipState` and `OnUseTip`, which ignore
 * what the current step does not ask for.
 */
#include "puzzle/tutorial/tip_guide_board.h"

#include <array>

#include "client/core/utility.h"
#include "client/startup/mod_menu.h"
#include "engine/platform/log.h"
#include "engine/templates/binder.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {
namespace {

// The row and the column whose clues are to be tapped.
constexpr int GuidedLine = 1;

// By step.
constexpr std::array Texts{LString::UI_GAMEGUIDE_TEXT_10, LString::UI_GAMEGUIDE_TEXT_11,
                           LString::UI_GAMEGUIDE_TEXT_12, LString::UI_GAMEGUIDE_TEXT_13};

}  // namespace

void TipGuideBoard::Show() {
    ModMenu::Ins()->Cover({"UI/TipGuideBoard"});
}

void TipGuideBoard::OnChangeTipState(bool isOn) {
    if (guideProgress == Step::SwitchOn && isOn) Enter(Step::TapRow);
    if (guideProgress == Step::SwitchOff && !isOn) Enter(Step::Done);
}

bool TipGuideBoard::OnUseTip(bool isRow) {
    // In `TapRow`, a tap on a column is compared with `TapColumn`, so it returns false and the
    // step stays.
    if (guideProgress != (isRow ? Step::TapRow : Step::TapColumn)) return false;
    Enter(isRow ? Step::TapColumn : Step::SwitchOff);
    return true;
}

void TipGuideBoard::Bind(Binder& bind) {
    bind.Field("Shade", _mask);
    bind.Field("Finger", _finger);
    bind.Field("Banner", obj_GuideTop);
}

void TipGuideBoard::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    log::Info("tipguideboard");
    // Without a board there is nothing to teach, and the way back must stay open.
    const Ref<GameBoard> screen = GameBoard::Ins();
    Enter(screen && screen->Board() ? Step::SwitchOn : Step::Done);
    Utility::Ads_HideBanner();
}

// A finished lesson stays hidden when the screen resumes, while one under way keeps its step.
void TipGuideBoard::OnUIResume(bool) {
    if (guideProgress == Step::Done) Object().SetActive(false);
}

void TipGuideBoard::Enter(Step step) {
    guideProgress = step;
    // `Done` must return here: it is step 4, while `Texts` ends at index 3, and `OnUIShow` may
    // enter it with no `GameBoard` to dereference below.
    if (step == Step::Done) {
        Object().SetActive(false);
        return;
    }
    obj_GuideTop->ShowTopGuide(LocalizedUtil::T(Texts.at(static_cast<int>(step))), step != Step::SwitchOn);

    GameBoard& screen = *GameBoard::Ins();
    if (step == Step::SwitchOn) {
        screen.OnTipGuideBoardShow(*this);
    } else if (step == Step::SwitchOff) {
        screen.OnTipToggleGuide();
    } else {
        screen.OnLineTipGuide({step == Step::TapRow, GuidedLine});
    }
}

}  // namespace tallygrid
