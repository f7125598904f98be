/*
 * Steps a small scene frame by frame and checks when hooks and tasks run and where rectangles lie.
 * Probe notes its hooks and task steps in one shared list, heard; TakeHeard returns the list and
 * empties it, so an expectation covers just what happened since the last. StartedProbe gets the
 * first hooks over with, so that a test begins with an empty list.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/screen.h"
#include "engine/templates/component_registry.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

std::vector<std::string> TakeHeard() {
    return std::exchange(heard, {});
}

class Probe : public Component {
public:
    std::function<void()> InUpdate;

    Task Count(int last) {
        for (int i = 1; i <= last; ++i) {
            Note(std::to_string(i));
            co_await Wait::Seconds(1);
        }
    }

    Task CountThenFail() {
        co_await Count(2);
        throw std::runtime_error("the task failed");
    }

private:
    void Note(const std::string& what) { heard.push_back(Object().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        if (InUpdate) InUpdate();
    }
};

class Scene : public SceneFixture {
protected:
    // What the objects of the test before said as they were shut down is not this test's.
    Scene() {
        heard.clear();
        ComponentRegistry::Ins().Add<Probe>("Probe");
    }

    Probe& StartedProbe(const std::string& name) {
        Probe& probe = SceneObject::Create(name).AddComponent<Probe>();
        RunFrames();
        heard.clear();
        return probe;
    }
};

TEST_F(Scene, CreatesAWholeTemplateAtOnceAndStartsEachPartWhenFirstActive) {
    SceneObject& root =
        Build(R"(<Object id="A"><Probe/><Object id="B" active="false"><Probe/></Object></Object>)");
    EXPECT_THAT(TakeHeard(), ElementsAre("A create", "B create", "A enable"));
    RunFrames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("A start"));

    root.SetActive(false);
    // B is now active itself but lies beneath an inactive parent, so nothing is heard of it until
    // A returns.
    root.Find("B")->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("A disable"));

    root.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("A enable", "B enable", "B start"));
}

TEST_F(Scene, DestroysAtTheEndOfTheFrameAndLeavesRefsDead) {
    const Ref<Probe> probe = StartedProbe("A");
    probe->InUpdate = [&] {
        probe->Object().Destroy();
        // A second Destroy in the same frame adds nothing, and the object still answers until the
        // frame ends.
        probe->Object().Destroy();
        heard.push_back(probe->Object().Name() + " runs on");
        scene::AtFrameEnd(probe, [] { heard.push_back("frame end"); });
    };
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("A runs on", "frame end", "A disable", "A destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Object(), DeadReference);
}

TEST_F(Scene, LogsWhatAHookThrowsAndGoesOn) {
    Probe& first = StartedProbe("A");
    Probe& second = StartedProbe("B");
    first.InUpdate = [] { throw std::runtime_error("the hook failed"); };
    second.InUpdate = [] { heard.push_back("updated"); };
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("updated"));
    EXPECT_THAT(std::exchange(Log.Errors, {}), ElementsAre("the hook failed"));
}

TEST_F(Scene, ReloadsFromInsideACallbackAndKeepsWhatIsKept) {
    WriteAsset("Scenes/Menu.xml", "<Object><Probe/></Object>");
    StartedProbe("Kept").Object().KeepAcrossScenes();
    // Old asks for the load from its own update and is gone by the second frame, so the scene is
    // loaded only once.
    StartedProbe("Old").InUpdate = [] { scene::Load("Menu"); };
    RunFrames(2);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("Old disable", "Old destroy", "Menu create", "Menu enable", "Menu start"));
    EXPECT_EQ(scene::Roots().size(), 2u);
}

TEST_F(Scene, RunsTasksAcrossFramesUntilTheirObjectIsDeactivated) {
    Probe& probe = StartedProbe("A");
    const TaskHandle task = probe.StartTask(probe.Count(5));
    EXPECT_THAT(TakeHeard(), ElementsAre("A 1"));
    // The first step ran inside StartTask. A frame advances the clock by a sixtieth of a second,
    // so a wait of one second ends in the 60th frame and not in the 59th.
    RunFrames(59);
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("A 2"));

    // Off and on again between two frames is enough to end the task: it would have gone on to 3,
    // and switching on does not resume it.
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    RunFor(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("A disable", "A enable"));
    EXPECT_FALSE(task.IsRunning());

    probe.StartTask(probe.CountThenFail());
    RunFor(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("A 1", "A 2"));
    EXPECT_THAT(std::exchange(Log.Errors, {}), ElementsAre("the task failed"));
}

TEST_F(Scene, PlacesRectanglesByAnchorsAndFollowsTheWindow) {
    SceneObject& root = Build(R"(
        <Object fill="parent">
          <Object id="Bar" fill="width" dock="top" size="100" margin="10 0 30 0" at="0 -20">
            <Object id="Knob" dock="right" size="40" scale="2"/>
          </Object>
        </Object>)");
    SceneObject& knob = *root.Find("Bar/Knob");
    // Of a window 1080 by 1920, the margins leave 10 to 1050 across, and the shift of -20 puts the
    // top at 1900.
    EXPECT_EQ(root.Find("Bar")->ScreenRect(), (Rect{{10, 1800}, {1050, 1900}}));
    // Scale 2 makes 40 into 80, and the middle of the right edge, (1050, 1850), stays put.
    // Measured from the window's centre that is (510, 890), at 30 units to one of world space.
    EXPECT_EQ(knob.ScreenRect(), (Rect{{970, 1810}, {1050, 1890}}));
    EXPECT_EQ(knob.WorldPosition(), Vec2(510, 890) / 30.f);

    screen::SetPixelSize({1920, 960});
    EXPECT_EQ(screen::Size(), Vec2(3840, 1920));
    EXPECT_EQ(knob.ScreenRect().Max, Vec2(3810, 1890));
    // Seen from the knob's fixed point, now (3810, 1850), this is (-20, 20), halved by the scale
    // of 2.
    EXPECT_EQ(knob.FromScreen({3790, 1870}), Vec2(-10, 10));

    const Rect before = knob.ScreenRect();
    knob.SetParentInPlace(&root);
    EXPECT_EQ(knob.ScreenRect(), before);
    EXPECT_THROW(root.SetParent(&knob), std::logic_error);
}

}  // namespace
}  // namespace tallygrid
