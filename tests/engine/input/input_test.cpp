/*
 * Small scenes are built from markup, fed with pointer, key and wheel events, and judged by what
 * their components hear. Each listening component writes its object's name and the event into one
 * shared list, which TakeHeard() hands over and empties, so an expectation covers just the time
 * since the previous one. Many tests turn on the quick sequence: presses that follow one another
 * soon and near the first. If the first click closes or opens something, the later presses of its
 * sequence are swallowed. Tests therefore let time pass, or move far enough away, before they
 * expect an ordinary click again.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/input/pointer.h"
#include "engine/scene/screen.h"
#include "engine/templates/component_registry.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An object whose markup gives no 'at' lies under this point.
constexpr Vec2 Middle{540, 960};

// Shared by all the listeners and by all the tests in the process, so notes that one test leaves
// behind would turn up in the next.
std::vector<std::string> heard;

// The exchange leaves an empty list behind; a plain copy would make the next expectation see the
// old notes again.
std::vector<std::string> TakeHeard() {
    return std::exchange(heard, {});
}

class Listener : public Component {
protected:
    // The name comes from the id in the markup, so the object with id='A' gives "A down".
    void Note(const std::string& what) { heard.push_back(Object().Name() + " " + what); }
};

class Presses : public Listener, public PressHandler {
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    // The count tells a repeated click from a first one: two quick taps on A give "A click 1" and
    // then "A click 2".
    void OnPointerClick(PointerEvent& event) override { Note("click " + std::to_string(event.ClickCount)); }
};

class Entries : public Listener, public HoverHandler {
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
};

class Drags : public Listener, public DragHandler {
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    // Delta.x is the step since the drag was last reported, not the distance from the press.
    void OnDrag(PointerEvent& event) override { Note(fmt::format("drag {}", event.Delta.x)); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
};

// Clicked, it closes its object in the way that the object's name says.
class ClosesOnClick : public Listener, public PressHandler {
    // Presses and releases are not noted here, so one tap on such an object leaves a single note,
    // such as "Hidden click". The note is written first, while the object is still there and open.
    void OnPointerClick(PointerEvent&) override {
        Note("click");
        const std::string& how = Object().Name();
        if (how == "Destroyed") Object().Destroy();
        if (how == "Hidden") Object().SetActive(false);
        if (how == "Shut") Object().AddComponent<CanvasGroup>().Interactable = false;
    }
};

// Clicked, it opens the panel beside it in the way that its own name says.
class OpensOnClick : public Listener, public PressHandler {
    void OnPointerClick(PointerEvent&) override {
        Note("opens");
        const std::string& how = Object().Name();
        SceneObject& parent = *Object().Parent();
        if (how == "Shown") parent.Find("Panel")->SetActive(true);
        // Both flags were false in the markup, and the panel needs both to take a press again.
        if (how == "Unshut") {
            auto& group = parent.Find("Panel")->Require<CanvasGroup>();
            group.Interactable = true;
            group.BlocksHits = true;
        }
        // Built from code after the click, the panel is the last child and so lies over the object
        // that was clicked.
        if (how == "Created") {
            SceneObject& panel = SceneObject::Create("Panel", &parent);
            panel.AddComponent<Image>();
            panel.AddComponent<Presses>();
        }
    }
};

class TakesBackKey : public Listener, public BackKeyHandler {
    bool OnBackKey() override {
        Note("back");
        // False passes the key on to the next handler, and true keeps it. The note is made in
        // either case, so the list shows who was asked as well as who took the key.
        return Object().Name() != "Declines";
    }
};

class Input : public SceneFixture {
protected:
    // Markup can name these components once they are registered. The fixture is constructed anew
    // for each test, so within one process the same names are added repeatedly.
    Input() {
        ComponentRegistry::Ins().Add<Presses>("Presses");
        ComponentRegistry::Ins().Add<Entries>("Entries");
        ComponentRegistry::Ins().Add<Drags>("Drags");
        ComponentRegistry::Ins().Add<TakesBackKey>("TakesBackKey");
        ComponentRegistry::Ins().Add<ClosesOnClick>("ClosesOnClick");
        ComponentRegistry::Ins().Add<OpensOnClick>("OpensOnClick");
    }

    // Keeps the order of input::Gestures(), so an index in the expected list also finds the
    // gesture whose delta is checked.
    std::vector<Gesture::Kind> GestureKinds() {
        std::vector<Gesture::Kind> kinds;
        for (const Gesture& gesture : input::Gestures()) kinds.push_back(gesture.Type);
        return kinds;
    }
};

TEST_F(Input, HitsWhatIsDrawnOnTop) {
    // In order: an invisible image is still hit; hit='false' and text let the press through; a
    // higher canvas order beats a later place in the markup; a mask cuts off the part of its child
    // outside it; a group can let presses through; and a collider narrows the hit area to its
    // outline. With the hexagon 45 away on both axes, Middle falls in a corner that the outline
    // leaves out, but 45 away sideways is still inside.
    const std::pair<const char*, const char*> cases[] = {
        {"<Image id='A'/><Image id='B' alpha='0'/>", "B"},
        {"<Image id='A'/><Image id='B' hit='false'/><Text id='C'/>", "A"},
        {"<Image id='A'><Canvas order='2'/></Image><Image id='B'><Canvas order='1'/></Image><Image/>", "A"},
        {"<Image id='A'/><Object at='200 0'><Mask/><Image size='900'/></Object>", "A"},
        {"<Image id='A'/><Object><CanvasGroup blocksHits='false'/><Image/></Object>", "A"},
        {"<Image id='A'/><Image at='45 45'><Collider outline='hexagon'/></Image>", "A"},
        {"<Image id='A'/><Image id='B' at='45 0'><Collider outline='hexagon'/></Image>", "B"},
    };
    for (const auto& [content, expected] : cases) {
        SceneObject& root = Build(fmt::format("<Object>{}</Object>", content));
        EXPECT_EQ(input::HitAt(Middle)->Name(), expected) << content;
        // The next case is built at the same place, where this one's images would otherwise still
        // be hit.
        root.Destroy();
    }
}

TEST_F(Input, FindsACollidersOutlineAtAWorldPoint) {
    // The points fit a scale of 30 canvas units to one world unit: the centre at 300 is world 10,
    // and half of 120 is 2. So 11.9 is just inside the right-hand corner at 12, 1.9 is just inside
    // the top edge, and the two together fall outside the slanted side.
    Build("<Object tag='Slot' size='120' at='300 0'><Collider outline='flat-hexagon'/></Object>");
    ASSERT_TRUE(Collider::At({11.9f, 0}));
    EXPECT_EQ(Collider::At({10, 1.9f})->Object().Tag(), "Slot");
    EXPECT_FALSE(Collider::At({11.9f, 1.9f}));
}

TEST_F(Input, CountsClicksAndDropsThoseThatEndElsewhere) {
    SceneObject& root = Build("<Object id='A'><Presses/><Image/></Object>");
    Tap(Middle);
    Tap(Middle);
    // A second is long enough to end the sequence, so the count starts again at 1.
    RunFor(1);
    Tap(Middle);
    EXPECT_THAT(TakeHeard(), ElementsAre("A down", "A up", "A click 1", "A down", "A up", "A click 2",
                                         "A down", "A up", "A click 1"));
    Down(Middle);
    // The release lands away from the object. It still hears the release that belongs to its
    // press, but no click.
    Move(Middle + 200.f);
    Up();
    EXPECT_THAT(TakeHeard(), ElementsAre("A down", "A up"));

    Down(Middle);
    // Closed between press and release, the object still hears "up", so whatever it began on
    // "down" can be finished. The click is dropped, and the tap after it is not heard at all.
    root.AddComponent<CanvasGroup>().Interactable = false;
    Up();
    Tap(Middle);
    EXPECT_THAT(TakeHeard(), ElementsAre("A down", "A up"));
}

TEST_F(Input, TheLaterPressesOfAQuickSequenceThatClosedItsTargetReachNothing) {
    // Beneath is 600 wide, so it lies under every tap of this test, and a press that was not
    // swallowed would show up in its notes.
    const auto build = [this](const std::string& how) -> SceneObject& {
        return Build(
            fmt::format("<Object><Image id='Beneath' size='600'><Presses/></Image><Image "
                        "id='{}'><ClosesOnClick/></Image></Object>",
                        how));
    };
    for (const std::string how : {"Destroyed", "Hidden", "Shut"}) {
        SceneObject& root = build(how);
        Tap(Middle);
        Tap(Middle + Vec2(10, 0));
        Tap(Middle + Vec2(20, 0));
        EXPECT_THAT(TakeHeard(), ElementsAre(how + " click")) << how;
        // Each press is soon after the release before it, and within reach of the first.
        RunFor(0.25f);
        Tap(Middle + Vec2(30, 0));
        EXPECT_THAT(TakeHeard(), IsEmpty()) << how;
        // At 100 from the first press the tap is out of reach and begins a sequence of its own,
        // although hardly any time has passed.
        Tap(Middle + Vec2(100, 0));
        EXPECT_THAT(TakeHeard(), ElementsAre("Beneath down", "Beneath up", "Beneath click 1")) << how;
        root.Destroy();
        // Past the sequence of that last press, within whose reach the next begins.
        RunFor(0.3f);
    }

    // Time alone ends a sequence too: after 0.3 seconds a tap at the very same point reaches what
    // lies beneath.
    build("Destroyed");
    Tap(Middle);
    RunFor(0.3f);
    Tap(Middle);
    EXPECT_THAT(TakeHeard(), ElementsAre("Destroyed click", "Beneath down", "Beneath up", "Beneath click 1"));
}

TEST_F(Input, AQuickSequenceReachesNothingThatItOpened) {
    for (const std::string how : {"Shown", "Unshut", "Created"}) {
        // The comparisons are printed as true or false, so each case shuts the panel in its own
        // way: "Shown" gives active='false' with both group flags true, and "Unshut" gives an
        // active panel with both flags false.
        SceneObject& root = Build(fmt::format(R"(
            <Object>
              <Image id='{}' size='600'><OpensOnClick/></Image>
              <Image id='Panel' active='{}'><CanvasGroup interactable='{}' blocksHits='{}'/><Presses/></Image>
            </Object>)",
                                              how, how != "Shown", how != "Unshut", how != "Unshut"));
        // For "Created" the markup's panel is open from the start and would take the first tap, so
        // it has to go before the click creates another.
        if (how == "Created") root.Find("Panel")->Destroy();
        RunFrames();
        Tap(Middle);
        Tap(Middle + Vec2(10, 0));
        EXPECT_THAT(TakeHeard(), ElementsAre(how + " opens")) << how;
        RunFor(0.3f);
        // The same point as the first tap now reaches the panel, so it was the sequence that held
        // the second tap back and not the panel.
        Tap(Middle);
        EXPECT_THAT(TakeHeard(), ElementsAre("Panel down", "Panel up", "Panel click 1")) << how;
        root.Destroy();
        RunFor(0.3f);
    }
}

TEST_F(Input, APressThatStraysFarFromTheFirstOfItsSequenceBeginsAnother) {
    Build(R"(
        <Object>
          <Image id='Shown' size='600'><OpensOnClick/></Image>
          <Image id='Panel' active='false' size='300'><Presses/></Image>
        </Object>)");
    Tap(Middle);
    // Taps at 15, 30 and so on up to 90. Each is just 15 from the one before, so the tap at 105 is
    // let through because reach is measured from the first press, not from the latest.
    for (float x = 15; x < 100; x += 15) Tap(Middle + Vec2(x, 0));
    EXPECT_THAT(TakeHeard(), ElementsAre("Shown opens"));
    Tap(Middle + Vec2(105, 0));
    EXPECT_THAT(TakeHeard(), ElementsAre("Panel down", "Panel up", "Panel click 1"));
}

// A hurried hand's presses stray from one another by more than a drag needs, though not far from the first.
TEST_F(Input, AQuickSequenceHoldsWhereverInItsReachItsPressesLand) {
    // Offsets from the first press. The corner at 99, 99 is about 140 away in a straight line and
    // still counts, so the reach applies to each axis by itself.
    const std::pair<const char*, std::vector<Vec2>> ways[] = {
        {"back and forth sideways", {{22, 0}, {0, 0}, {22, 0}}},
        {"drifting one way", {{25, 0}, {50, 0}, {75, 0}, {99, 0}}},
        {"up and down", {{0, 22}, {0, -22}, {0, 22}}},
        {"from corner to corner of its reach", {{-99, -99}, {99, 99}, {99, -99}}},
    };
    // What the first press closes or opens, and all that the sequence then hears.
    const std::pair<const char*, const char*> guards[] = {
        {"<Image id='Beneath' size='600'><Presses/></Image><Image id='Destroyed'><ClosesOnClick/></Image>",
         "Destroyed click"},
        {"<Image id='Shown' size='600'><OpensOnClick/></Image><Image id='Panel' active='false' "
         "size='300'><Presses/></Image>",
         "Shown opens"},
    };
    // Every way is tried on a scene that closes something and on one that opens something. In
    // both, one note from the first click is all that may be heard.
    for (const auto& [content, heardOnly] : guards) {
        for (const auto& [way, offsets] : ways) {
            SceneObject& root = Build(fmt::format("<Object>{}</Object>", content));
            Tap(Middle);
            for (const Vec2 offset : offsets) Tap(Middle + offset);
            EXPECT_THAT(TakeHeard(), ElementsAre(heardOnly)) << heardOnly << ", " << way;
            root.Destroy();
            // Ends the sequence, so that the next scene's first tap is not swallowed as part of
            // this one.
            RunFor(0.3f);
        }
    }
}

TEST_F(Input, ASwallowedPressThatTravelsIsAnOrdinaryDragThatDoesNotClick) {
    Build(R"(
        <Object id='List'>
          <Drags/>
          <Image id='Beneath' size='600'><Presses/></Image>
          <Image id='Destroyed'><ClosesOnClick/></Image>
        </Object>)");
    Tap(Middle);
    // Swallowed at first, as it follows the closing click at once and only 5 away.
    Down(Middle + Vec2(5, 0));
    Move(Middle + Vec2(15, 0));
    // A travel of 10, from 5 to 15, is not yet a drag, so the press stays unheard.
    EXPECT_THAT(TakeHeard(), ElementsAre("Destroyed click"));
    Move(Middle + Vec2(35, 0));
    Up();
    // Once the press has travelled far enough, Beneath hears the "down" that was held back, then
    // "up" as the list takes over. The deltas add up to the whole way from the press: 20 + 10 =
    // 30, from 5 to 35.
    EXPECT_THAT(TakeHeard(), ElementsAre("Beneath down", "Beneath up", "List begin", "List drag 20",
                                         "List drag 10", "List end"));

    // Once a drag has ended the sequence, a tap where it was lifted is a click.
    Tap(Middle + Vec2(35, 0));
    EXPECT_THAT(TakeHeard(), ElementsAre("Beneath down", "Beneath up", "Beneath click 1"));
}

TEST_F(Input, ASwallowedPressThatTravelsWithoutADragHandlerIsNoClick) {
    Build(
        "<Object><Image id='Beneath' size='600'><Presses/></Image><Image "
        "id='Hidden'><ClosesOnClick/></Image></Object>");
    Tap(Middle);
    Down(Middle);
    Move(Middle + Vec2(30, 0));
    // Back at the starting point, press and release both belong to Beneath, but having travelled
    // is enough to rule out the click.
    Move(Middle);
    Up();
    EXPECT_THAT(TakeHeard(), ElementsAre("Hidden click", "Beneath down", "Beneath up"));
}

TEST_F(Input, ADragTakesThePressOver) {
    // The row has no drag handler of its own, so the drag goes to the list that holds it.
    Build("<Object id='List'><Drags/><Image id='Row' size='500'><Presses/></Image></Object>");
    Down(Middle);
    Move(Middle + Vec2(5, 0));
    EXPECT_THAT(TakeHeard(), ElementsAre("Row down"));
    Move(Middle + Vec2(30, 0));
    Move(Middle + Vec2(40, 0));
    Up();
    // The row heard its "up" when the drag began; the real release is still reported to code that
    // polls the input.
    EXPECT_TRUE(input::WentUp());
    // The 5 moved before the drag began is not lost: 20 + 10 + 10 = 40, the full distance from the
    // press. The move to 30 arrives as two steps.
    EXPECT_THAT(TakeHeard(), ElementsAre("Row up", "List begin", "List drag 20", "List drag 10",
                                         "List drag 10", "List end"));
}

TEST_F(Input, AFastStrokeEntersEveryCellOnItsWayButOnlyWhilePressed) {
    // The raw string needs the delimiter x because the markup itself contains a bracket followed
    // by a quote, which would end a plain raw string. The cells are 20 wide and start at 0, 21, 42
    // and 63.
    Build(
        R"x(<Object><Repeat count="4" var="i"><Image id="$(i)" size="20" at="$(i * 21) 0"><Entries/></Image></Repeat></Object>)x");
    // Nothing is pressed yet, so moving over the cells enters none of them.
    Move(Middle + Vec2(63, 0));
    EXPECT_THAT(heard, IsEmpty());
    Down(Middle);
    // One move jumps past all the cells. Points in between have to be looked at, closely enough
    // that no cell 20 wide is stepped over.
    Move(Middle + Vec2(400, 0));
    EXPECT_THAT(TakeHeard(), ElementsAre("0 enter", "1 enter", "2 enter", "3 enter"));
}

TEST_F(Input, ShowsTheUpdatesAReleaseBeforeTheNextPress) {
    // All three events are waiting before a frame runs. Were they all applied at once, the release
    // would be hidden by the press after it, and code that polls once a frame would miss it.
    for (const auto kind : {InputEvent::Kind::Down, InputEvent::Kind::Up, InputEvent::Kind::Down})
        input::Push({kind});
    RunFrames();
    EXPECT_TRUE(input::WentUp() && !input::IsDown());
    RunFrames();
    EXPECT_TRUE(input::WentDown() && !input::WentUp());
}

TEST_F(Input, TheBackKeyHasOneTaker) {
    SceneObject& root = Build(R"(
        <Object>
          <Object id="Below"><TakesBackKey/></Object>
          <Object id="Takes"><TakesBackKey/></Object>
          <Object id="Declines"><TakesBackKey/></Object>
        </Object>)");
    // Tells whether the key is still seen by code that polls for it, which is so only if no
    // handler took it.
    const auto press = [&] {
        input::Push({.Type = InputEvent::Kind::Key, .Text = "Escape"});
        RunFrames();
        return input::KeyWentDown("Escape");
    };
    EXPECT_FALSE(press());
    // The last handler in the scene is asked first. "Declines" passes the key on, "Takes" keeps
    // it, and "Below" is not asked.
    EXPECT_THAT(TakeHeard(), ElementsAre("Declines back", "Takes back"));
    // Handlers in an inactive scene are not asked, so the key is left for polling.
    root.SetActive(false);
    EXPECT_TRUE(press());
}

TEST_F(Input, RecognisesGesturesOfFingersAndOfTheMouse) {
    using enum Gesture::Kind;
    input::SetGesturesEnabled(true);
    Down({100, 100});
    Move({200, 100});
    EXPECT_THAT(GestureKinds(), ElementsAre(Swipe));
    Down({400, 100}, 1);
    Move({500, 100}, 1);
    // The first finger rests at x 200 while the second goes from 400 to 500. The gap grows from
    // 200 to 300, a pinch of 100, and the midpoint moves from 300 to 350, a swipe of 50.
    EXPECT_THAT(GestureKinds(), ElementsAre(Pinch, TwoFingerSwipe));
    EXPECT_EQ(input::Gestures()[0].PinchDelta, 100);
    EXPECT_EQ(input::Gestures()[1].Delta, Vec2(50, 0));
    Up(1);
    EXPECT_THAT(GestureKinds(), ElementsAre(TwoFingerEnd));
    Up();
    EXPECT_THAT(GestureKinds(), ElementsAre(SwipeEnd, TouchUp));

    // The mouse stands in for two fingers: a turn of the wheel is a pinch that ends at once, and a
    // drag with the right button is a two-finger swipe.
    input::Push({InputEvent::Kind::Wheel, 0, {10, 10}, 1});
    input::Push({InputEvent::Kind::RightDown, 0, {10, 10}});
    input::Push({InputEvent::Kind::RightMove, 0, {10, 40}});
    input::Push({InputEvent::Kind::RightUp});
    RunFrames();
    EXPECT_THAT(GestureKinds(), ElementsAre(Pinch, TwoFingerEnd, TwoFingerSwipe, TwoFingerEnd));
    // The raw event goes from y 10 to y 40 and the gesture reports -30, so their vertical axes run
    // in opposite directions.
    EXPECT_EQ(input::Gestures()[2].Delta, Vec2(0, -30));
}

}  // namespace
}  // namespace tallygrid
