/*
 * Lets the client and game layers open screens through the interfaces `ClientScreens` and
 * `GameScreens`, without including the screens themselves. The two classes here hold no state and
 * forward each call to a screen. `LinkScreens` installs both, and runs before the first scene is
 * loaded.
 */
#include "app/screen_links.h"

#include "activities/adventure/chests/box_controller.h"
#include "activities/adventure/map/activity_adventure_starts_dialog.h"
#include "client/core/client_screens.h"
#include "game/game_screens.h"
#include "screens/currency/top_panel.h"
#include "screens/home/main_board.h"
#include "screens/widgets/common_tip.h"
#include "screens/widgets/qr_code_dialog.h"
#include "screens/widgets/wait_tip.h"

namespace tallygrid {
namespace {

class ScreensForClient : public ClientScreens {
public:
    void ShowHome() override { MainBoard::Show(); }
    void ShowTip(const std::string& text) override { CommonTip::Show(text); }
    void ShowNotice(const std::string& text) override { CommonTip::Show(text, CommonTip::NoticeStaySeconds); }
    void ShowWaiting() override { WaitTip::Show(); }
    void HideWaiting() override { WaitTip::Hide(); }
    void ShowQRCode(const std::string& url) override { QRCodeDialog::Show(url); }
};

class ScreensForGame : public GameScreens {
public:
    void ShowSeasonStartNotice() override { ActivityAdventureStartsDialog::Show(); }
    void RefreshChestCountdowns(DateTime networkTime) override {
        // `Ins()` may give null. The call then does nothing, and the same goes for the pause
        // below.
        if (const Ref<BoxController> row = BoxController::Ins()) row->RefreshBoxLeftTime(networkTime);
    }
    void PauseChestCountdowns() override {
        if (const Ref<BoxController> row = BoxController::Ins()) row->PauseBoxLeftTime();
    }
    // The order matters: without a `MainBoard` the answer is false, and `Object()` is not called
    // on null.
    bool IsHomeShowing() const override { return MainBoard::Ins() && MainBoard::Ins()->Object().IsActive(); }
    void ReturnHome() override { MainBoard::ReturnHome(); }
    void FlyTaskReward(ItemType type, int amount) override { TopPanel::FlyReward(type, amount); }
};

}  // namespace

void LinkScreens() {
    // The interfaces share ownership of these objects, so nothing here has to keep them alive.
    ClientScreens::Set(std::make_shared<ScreensForClient>());
    GameScreens::Set(std::make_shared<ScreensForGame>());
}

}  // namespace tallygrid
