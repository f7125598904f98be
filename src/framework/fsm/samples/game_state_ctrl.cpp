/*
 * Builds a two-state machine at init and starts it in the menu, whose update turns a press into an
 * event and a change to play.
 */
#include "framework/fsm/samples/game_state_ctrl.h"

#include "engine/input/input.h"
#include "engine/platform/log.h"

namespace tallygrid::mallow {
namespace {

constexpr int PressEvent = 1;

}  // namespace

Task GameStateCtrl::OnInit() {
    const Fsm<GameStateCtrl>::States states = {std::make_shared<GameMenuState>(),
                                               std::make_shared<GamePlayState>()};
    _fsm = std::make_unique<Fsm<GameStateCtrl>>("", this, states);
    _fsm->Start<GameMenuState>();
    co_return;
}

void GameStateCtrl::GameMenuState::OnEnter(Fsm<GameStateCtrl>&) {
    log::Info("GameMenuState...Enter...");
}

void GameStateCtrl::GameMenuState::OnUpdate(Fsm<GameStateCtrl>& fsm, float, float) {
    if (!input::WentDown()) return;
    // Fired before the change because handlers run only while their state is current: those of the
    // menu state hear it, those of play do not.
    fsm.FireEvent(this, PressEvent);
    ChangeState<GamePlayState>(fsm);
}

void GameStateCtrl::GamePlayState::OnEnter(Fsm<GameStateCtrl>&) {
    log::Info("CubeLeftRightState...Enter");
}

}  // namespace tallygrid::mallow
