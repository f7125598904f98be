/*
 * Follows state machines made by an FsmManager through creation, start, state changes, events,
 * data and destruction. The owner, a Sentry, carries the trace that the states write to and a hook
 * they call during an update, so the tests can read the order of calls and step in while the
 * manager is iterating. The fixture starts with one machine under the empty name, holding the
 * states Idle and Walk but not yet started.
 */
#include "framework/fsm/fsm_manager.h"
#include "support/throws.h"

namespace tallygrid::mallow {

// The hook starts as an empty lambda because calling an empty std::function throws, and the states
// call it without a check.
struct Sentry {
    std::vector<std::string> Trace;
    std::function<void()> WhenUpdated = [] {};
};

// The letter makes each instantiation a type of its own, which matters because a machine finds its
// states by type. It also marks the state's entries in the trace.
template <char Letter>
class Traced : public FsmState<Sentry> {
public:
    using FsmState::ChangeState;
    using FsmState::SubscribeEvent;
    using FsmState::UnsubscribeEvent;

    // The user data must hold a const char*, as it does when a string literal is passed to
    // FireEvent. Any other content, or none, makes the cast throw.
    void OnAlarm(Fsm<Sentry>& fsm, const std::any&, const std::any& userData) {
        Note(fsm, std::any_cast<const char*>(userData));
    }

protected:
    void OnInit(Fsm<Sentry>& fsm) override { Note(fsm, "init"); }
    void OnEnter(Fsm<Sentry>& fsm) override { Note(fsm, "enter"); }
    void OnLeave(Fsm<Sentry>& fsm, bool isShutdown) override { Note(fsm, isShutdown ? "end" : "leave"); }
    void OnDestroy(Fsm<Sentry>& fsm) override { Note(fsm, "destroy"); }
    // The hook runs before the note is taken. A hook that destroys this very machine therefore
    // still requires the machine's name and owner to be readable afterwards.
    void OnUpdate(Fsm<Sentry>& fsm, float, float) override {
        fsm.Owner().WhenUpdated();
        Note(fsm, "update" + fsm.Name());
    }

private:
    void Note(Fsm<Sentry>& fsm, const std::string& step) { fsm.Owner().Trace.push_back(step + ' ' + Letter); }
};

// Never given to a machine, so that requests for it must fail.
class Absent : public FsmState<Sentry> {};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Idle = Traced<'I'>;
using Walk = Traced<'W'>;

class FsmTest : public testing::Test {
protected:
    std::shared_ptr<Fsm<Sentry>> Create(std::string name) {
        return _manager.CreateFsm(std::move(name), &_sentry,
                                  {std::make_shared<Idle>(), std::make_shared<Walk>()});
    }

    // The order of these members matters: Create uses both the sentry and the manager, and _idle
    // refers to a state held by _fsm.
    Sentry _sentry;
    FsmManager _manager;
    std::shared_ptr<Fsm<Sentry>> _fsm = Create("");
    Idle& _idle = *_fsm->GetState<Idle>();
};

TEST_F(FsmTest, StatesHearOfEveryStepOfTheMachinesLife) {
    // Not started yet, so this update reaches no state and leaves no entry in the trace.
    _fsm->Update(1, 1);
    _fsm->Start<Idle>();
    _fsm->Update(0.5f, 2);
    // The time in a state adds up the first argument, 0.5, and not the second, 2.
    EXPECT_EQ(_fsm->CurrentStateTime(), 0.5f);
    // Changing to the current state is a real change: Idle leaves, enters again and its time
    // returns to 0.
    _idle.ChangeState<Idle>(*_fsm);
    EXPECT_EQ(_fsm->CurrentStateTime(), 0);
    _idle.ChangeState(*_fsm, TypeId::Of<Walk>());
    EXPECT_TRUE(_manager.DestroyFsm(_fsm));

    // Destroying the running machine ends the current state with isShutdown set, hence "end W" and
    // not "leave W". After that both states hear of their destruction, including Idle, which was
    // not current.
    EXPECT_THAT(_sentry.Trace, ElementsAre("init I", "init W", "enter I", "update I", "leave I", "enter I",
                                           "leave I", "enter W", "end W", "destroy I", "destroy W"));
    EXPECT_TRUE(_fsm->IsDestroyed() && !_fsm->IsRunning());
    EXPECT_EQ(_fsm->FsmStateCount(), 0);
    EXPECT_FALSE(_manager.DestroyFsm<Sentry>());
}

TEST_F(FsmTest, BadRequestsAreNamedAndChangeNothing) {
    const auto idle = std::make_shared<Idle>();
    // The fixture's machine already holds the empty name for this owner type.
    EXPECT_THROW_MESSAGE(Create(""), MallowException, "Already exist FSM 'tallygrid::mallow::Sentry'.");
    EXPECT_THROW_MESSAGE(_manager.CreateFsm("B", &_sentry, {}), MallowException, "FSM states is invalid.");
    // A type may occur once among the states of a machine, even when it is the same object given
    // twice.
    EXPECT_THROW_MESSAGE(_manager.CreateFsm("B", &_sentry, {idle, idle}), MallowException,
                         HasSubstr("Sentry.B' state"));
    EXPECT_THROW_MESSAGE(_manager.HasFsm(TypeId()), MallowException, "Owner type is invalid.");
    EXPECT_EQ(_manager.Count(), 1);

    // No state is current before Start, so there is nothing to change from.
    EXPECT_THROW_MESSAGE(_idle.ChangeState<Walk>(*_fsm), MallowException, "Current state is invalid.");
    EXPECT_THROW_MESSAGE(_fsm->Start(TypeId()), MallowException, "State type is invalid.");
    EXPECT_THROW_MESSAGE(_fsm->HasState(TypeId::Of<int>()), MallowException, "State type 'int' is invalid.");
    EXPECT_THROW_MESSAGE(_fsm->Start<Absent>(), MallowException,
                         "FSM 'tallygrid::mallow::Sentry' can not start state 'tallygrid::mallow::Absent' "
                         "which is not exist.");
    _fsm->Start<Idle>();
    EXPECT_THROW_MESSAGE(_fsm->Start<Walk>(), MallowException, "FSM is running, can not start again.");
    EXPECT_THROW_MESSAGE(_idle.ChangeState<Absent>(*_fsm), MallowException,
                         HasSubstr("can not change state"));
    // Had a refused start or change gone halfway, a "leave I" would stand last here.
    EXPECT_EQ(_sentry.Trace.back(), "enter I");
}

TEST_F(FsmTest, EventsGoToTheHandlersOfTheCurrentState) {
    _fsm->Start<Idle>();
    _sentry.Trace.clear();
    // A handler is a target paired with a method or a callable. Unsubscribing below names the same
    // pair and leaves the second handler in place.
    _idle.SubscribeEvent(1, {&_idle, &Idle::OnAlarm});
    _idle.SubscribeEvent(1, {&_idle, [&] { _sentry.Trace.push_back("second"); }});
    _fsm->FireEvent(this, 1, "alarm");
    // Nobody subscribed to event 2, and firing it is no error.
    _fsm->FireEvent(this, 2);
    _idle.UnsubscribeEvent(1, {&_idle, &Idle::OnAlarm});
    // Carries no user data, which OnAlarm could not cast, but OnAlarm is no longer subscribed.
    _fsm->FireEvent(this, 1);
    EXPECT_THAT(_sentry.Trace, ElementsAre("alarm I", "second", "second"));
}

TEST_F(FsmTest, DataKeepsItsType) {
    using Target = TypedVariable<std::optional<int>>;
    EXPECT_FALSE(_fsm->GetData<Target>("target"));
    _fsm->SetData("target", std::make_shared<Target>(3));
    const std::shared_ptr<Variable> data = _fsm->GetData("target");
    EXPECT_EQ(data->ToString(), "3");
    // Neither writing a value of another type nor asking for another variable type converts
    // anything; both throw.
    EXPECT_THROW(data->SetValue("text"), std::bad_cast);
    EXPECT_THROW(_fsm->GetData<TypedVariable<float>>("target"), std::bad_cast);
    // Resetting returns the variable to the default of its type, here an empty optional, which is
    // written as "<Null>".
    data->Reset();
    EXPECT_EQ(data->ToString(), "<Null>");
    EXPECT_THROW_MESSAGE(_fsm->RemoveData(""), MallowException, "Data name is invalid.");
}

TEST_F(FsmTest, TheNewestMachineIsUpdatedFirstAndMayDestroyItselfAndOthers) {
    _fsm->Start<Idle>();
    Create("2")->Start<Idle>();
    Create("3")->Start<Walk>();
    // Machine 3 is updated first and destroys 2 before its turn, then itself. When the unnamed
    // machine runs the hook again, both are already gone and the calls find nothing.
    _sentry.WhenUpdated = [&] {
        _manager.DestroyFsm<Sentry>("2");
        _manager.DestroyFsm<Sentry>("3");
    };
    _manager.OnUpdate(1, 1);
    // Starting and destroying the machines leave entries too; the order of the updates is what
    // counts here.
    std::erase_if(_sentry.Trace, [](const std::string& step) { return !step.starts_with("update"); });
    EXPECT_THAT(_sentry.Trace, ElementsAre("update3 W", "update I"));
    EXPECT_EQ(_manager.GetFsm<Sentry>(), _fsm);
}

}  // namespace
}  // namespace tallygrid::mallow
