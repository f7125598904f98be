/*
 * Exercises the sample state machines: the transition table behind Control with its menu and play
 * states, and the controller GameStateCtrl. A simulated press is what leads out of the menu in
 * both. Results are read from the current state's ID, from the logged lines and from the positions
 * of the bullets spawned.
 */
#include <gmock/gmock.h>

#include "engine/templates/template.h"
#include "framework/fsm/samples/control.h"
#include "framework/fsm/samples/game_state_ctrl.h"
#include "framework/fsm/samples/play_state.h"
#include "support/framework_fixture.h"

namespace tallygrid::yfsm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TransitionTableTest : public SceneFixture {
protected:
    // The component references below are initialised before this body runs, so the menu can be
    // given its control here.
    TransitionTableTest() { _menu.Control = _control; }

    SceneObject& _object = SceneObject::Create("Control");
    Control& _control = _object.AddComponent<Control>();
    PlayState& _play = _object.AddComponent<PlayState>();
    MenuState& _menu = _object.AddComponent<MenuState>();
};

TEST_F(TransitionTableTest, APressLeadsFromTheMenuToPlay) {
    _control.MakeFsm();
    // Without a press the menu finds no reason to leave.
    _menu.Reason();
    EXPECT_EQ(_control.Machine().CurrentStateID(), StateID::Menu);
    Down({10, 10});
    _menu.Reason();
    EXPECT_EQ(_control.Machine().CurrentStateID(), StateID::Play);
    EXPECT_THAT(Log.Infos, ElementsAre("Level MenuState..", "进到PlayState..."));
}

// The requests are refused in turn: a state added twice, a state never added, a transition already
// present, a transition the play state lacks and a change whose target is not in the machine.
TEST_F(TransitionTableTest, BadRequestsAreLoggedAndChangeNothing) {
    FSMSystem machine;
    machine.AddState(&_menu);
    machine.AddState(&_menu);
    machine.DeleteState(StateID::Pause);
    _menu.AddTransition(Transition::MenuToPlay, StateID::Pause);
    _play.DeleteTransition(Transition::MenuToPlay);
    // The menu's own table leads to Play, but only the menu was added to this machine, so the
    // change finds no state to go to and Menu stays current.
    machine.PerformTransition(Transition::MenuToPlay);

    EXPECT_EQ(machine.CurrentStateID(), StateID::Menu);
    EXPECT_EQ(_menu.GetOutputState(Transition::MenuToPlay), StateID::Play);
    EXPECT_THAT(std::exchange(Log.Errors, {}),
                ElementsAre(HasSubstr("add state Menu because"), HasSubstr("delete state Pause."),
                            HasSubstr("already has transition MenuToPlay"), HasSubstr("passed to Play"),
                            "FSM ERROR: State Menu does not have a target state  for transition MenuToPlay"));
}

TEST_F(TransitionTableTest, RowsOfBulletsAreCentredOnTheGunAtAnyRate) {
    _play.bullet = std::make_shared<Template>("Bullet", "<Object/>");
    _play.bulletOffset = 10;
    Down({10, 10});
    // Neighbours stand bulletOffset apart and the row is centred on 0. Two bullets at an offset of
    // 10 stand at -5 and 5, three at -10, 0 and 10.
    const std::map<float, std::vector<float>> rowsByRate = {
        {0, {}}, {5, {0}}, {20, {-5, 5}}, {35, {-10, 0, 10}}};
    for (const auto& [rate, expected] : rowsByRate) {
        SceneObject& field = SceneObject::Create("Field");
        _play.gunPort = SceneObject::Create("Gun", &field);
        _play.bulletCountPerSecond = rate;
        // The gun is the field's first child, so a count of 1 means that nothing has been fired.
        // The limit of 20 calls ends the loop for a rate of 0, which never fires.
        for (int frame = 0; frame < 20 && field.ChildCount() == 1; ++frame) _play.Act();

        std::vector<float> row;
        // Starts at 1 to pass over the gun.
        for (int index = 1; index < field.ChildCount(); ++index)
            row.push_back(field.Child(index).LocalPosition().x);
        EXPECT_EQ(row, expected) << rate;
    }
}

using TransitionTableTemplate = FrameworkFixture;

// Nothing here hands the menu its control as the fixture above does; the machine is made from
// components that a template put on one object.
TEST_F(TransitionTableTemplate, HoldsAWholeMachine) {
    Control& control = Build(R"(
        <Object id="Control">
          <Control/> <PauseState/> <MenuState/> <PlayState/> <GameOverState/>
          <Object id="gunPort"/>
        </Object>)")
                           .Require<Control>();
    control.MakeFsm();
    Down({10, 10});
    control.Machine().CurrentState()->Reason();
    EXPECT_EQ(control.Machine().CurrentStateID(), StateID::Play);
}

using GameStateCtrlTest = SceneFixture;

TEST_F(GameStateCtrlTest, MakesItsMachineAndLeavesTheMenuAtAPress) {
    mallow::GameStateCtrl controller;
    // A false Advance says that initialising has no further step to wait for.
    EXPECT_FALSE(controller.OnInit().Advance());
    Down({10, 10});
    controller.Machine()->Update(0, 0);
    EXPECT_THAT(Log.Infos, ElementsAre("GameMenuState...Enter...", "CubeLeftRightState...Enter"));
}

}  // namespace
}  // namespace tallygrid::yfsm
