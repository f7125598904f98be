#pragma once

#include <memory>

#include "framework/fsm/fsm.h"
#include "framework/mallow/mallow_module.h"

namespace tallygrid::mallow {

// A sample module with a typed machine that goes from a menu to play. It leaves updating the machine to its
// owner.
class GameStateCtrl : public MallowModule {
public:
    // Makes way for `GamePlayState` at a press.
    class GameMenuState : public FsmState<GameStateCtrl> {
    protected:
        void OnEnter(Fsm<GameStateCtrl>& fsm) override;
        void OnUpdate(Fsm<GameStateCtrl>& fsm, float elapseSeconds, float realElapseSeconds) override;
    };

    class GamePlayState : public FsmState<GameStateCtrl> {
    protected:
        void OnEnter(Fsm<GameStateCtrl>& fsm) override;
    };

    // Null until `OnInit` has run.
    Fsm<GameStateCtrl>* Machine() const { return _fsm.get(); }

    Task OnInit() override;
    void OnUpdate(float, float) override {}
    void Shutdown() override {}

    int fsmId = 0;

private:
    std::unique_ptr<Fsm<GameStateCtrl>> _fsm;
};

// The base for further states of that machine.
class GameStateBase : public FsmState<GameStateCtrl> {};

}  // namespace tallygrid::mallow
