/*
 * Runs tweens, sequences, tweeners and animators over simulated time and checks the values they
 * leave on scene objects. The tests share one target and a counter of callbacks, and they advance
 * time through the fixture. Expected values mostly follow from linear easing, so they can be
 * worked out from the elapsed time. The later tests limit how often loops change and count the
 * redraws that causes.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/graphics/image.h"
#include "engine/platform/frame_time.h"
#include "engine/scene/scene.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

class Tweens : public SceneFixture {
protected:
    float X() const { return Target.LocalPosition().x; }

    SceneObject& Target = Build("<Image/>");
    int Completions = 0;
    std::function<void()> Count = [this] { ++Completions; };
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndRunOnInactiveObjects) {
    Target.SetActive(false);
    const Tween move = tween::MoveX(Target, 200, 1).Ease(Ease::Linear).Delay(1).OnComplete(Count);
    RunFor(0.5f);
    // The move happens during the delay, so the tween must start from 100. Half a second after the
    // delay it is halfway to 200, at 150.
    Target.SetLocalPosition({100, 0});
    RunFor(1);
    EXPECT_NEAR(X(), 150, 0.01);
    RunFor(0.5f);
    EXPECT_EQ(X(), 200);
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, WithoutADurationWriteTheEndAndComplete) {
    // A negative duration counts as none.
    tween::MoveX(Target, 7, -0.3f).OnComplete(Count);
    RunFrames();
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Completions, 1);
}

TEST_F(Tweens, EndSilentlyWhenKilledOrWhenTheirTargetGoes) {
    tween::Fade(Target.GetComponent<Image>(), 0, 1).OnComplete(Count);
    // The fade belongs to the image component, yet killing by its object must reach it too.
    tween::Kill(Target);
    RunFor(2);
    tween::Sequence(Target).Append(tween::Scale(Target, 2, 1)).AppendCallback(Count);
    tween::After(Target, 1, Count);
    // Target is a dangling reference from here on, so the rest may look at nothing but the
    // counter.
    Target.Destroy();
    RunFor(2);
    EXPECT_EQ(Completions, 0);
}

TEST_F(Tweens, LoopBackAndForthOnUnscaledTime) {
    frame_time::SetTimeScale(0);
    tween::After(Target, 0.1f, Count);
    tween::MoveX(Target, 100, 1).Ease(Ease::Linear).Loops(Tween::Forever, LoopMode::BackAndForth).Unscaled();
    RunFor(3.25f);
    // Three legs take three seconds. The fourth runs back from 100 and is a quarter done, which
    // leaves 75. The timer on scaled time stands still.
    EXPECT_NEAR(X(), 75, 0.01);
    EXPECT_EQ(Completions, 0);
}

TEST_F(Tweens, InASequenceChainTheirValuesAndRepeatThem) {
    // One pass lasts three seconds: a move with the scaling beside it, a pause from 1 to 2, then
    // the second move. The callback sits at 1.5, inside the pause.
    tween::Sequence(Target)
        .Append(tween::MoveX(Target, 100, 1).Ease(Ease::Linear))
        .Join(tween::Scale(Target, 3, 0.5f))
        .AppendInterval(1)
        .Append(tween::MoveX(Target, 300, 1).Ease(Ease::Linear))
        .InsertCallback(1.5f, Count)
        .Loops(2);
    for (int loop = 1; loop <= 2; ++loop) {
        RunFor(0.5f);
        // In the second pass this shows that the first move starts from 0 again. Starting from the
        // 300 left by the first pass would give 200.
        EXPECT_NEAR(X(), 50, 0.01);
        EXPECT_NEAR(Target.Scale().x, 3, 0.01);
        RunFor(2);
        // At 2.5 seconds the second move is halfway between 100, where the first one ended, and
        // 300.
        EXPECT_NEAR(X(), 200, 0.1);
        RunFor(0.5f);
        EXPECT_EQ(Completions, loop);
    }
    EXPECT_EQ(X(), 300);
}

TEST_F(Tweens, ASequenceTakesOneEaseOverTheWholeAndMayKillItself) {
    Tween sequence = tween::Sequence(Target);
    sequence.Append(tween::MoveX(Target, 100, 1).Ease(Ease::Linear))
        .AppendCallback([&] { sequence.Kill(); })
        .Append(tween::MoveX(Target, 900, 3))
        .Ease(Ease::InQuad)
        .OnComplete(Count);
    RunFor(1);
    // The whole lasts four seconds. A quarter of the way in, the quadratic ease gives 1/16, which
    // is 0.25 seconds of the contents, so the move stands at 25.
    EXPECT_NEAR(X(), 25, 0.01);
    RunFor(4);
    // The callback is reached when the eased time is one second, after two real seconds. The kill
    // keeps the second move from starting and OnComplete from firing.
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Completions, 0);
}

TEST_F(Tweens, ATweenerPlaysPausesAndFollowsItsObjectsNewPlace) {
    SceneObject& arrow = Build(R"(
        <Object at="10 0"><Tweener property="position" from="0" to="0 60" ease="Linear" loop="back-and-forth"/></Object>)");
    RunFor(1.5f);
    // A leg takes one second, so after 1.5 the arrow is halfway back from 60.
    EXPECT_NEAR(arrow.LocalPosition().y, 30, 0.01);
    arrow.Require<Tweener>().Pause();
    arrow.SetLocalPosition({500, 0});
    RunFor(1);
    EXPECT_EQ(arrow.LocalPosition(), Vec2(500, 0));
    arrow.Require<Tweener>().Restart();
    RunFor(0.5f);
    // The endpoints are offsets from where the object stands at the restart, hence 500 and half of
    // 60.
    EXPECT_NEAR(Length(arrow.LocalPosition() - Vec2(500, 30)), 0, 0.01);
}

TEST_F(Tweens, AnAnimatorPlaysTheTracksWhoseConditionsHold) {
    SceneObject& chest = Build(R"(
        <Object rotation="5">
          <Animator>
            <Track when="IsReady" property="rotation" keys="0: 0, 1: 20, 2: 0"/>
            <Track when="Kind=2" property="scale" keys="0: 3"/>
          </Animator>
        </Object>)");
    Animator& animator = chest.Require<Animator>();
    animator.SetBool("IsReady", true);
    RunFor(3);
    // The track repeats every two seconds, so three seconds fall on the middle key. Its value
    // replaces the object's own rotation of 5 and is not added to it.
    EXPECT_NEAR(chest.Rotation(), 20, 0.01);
    EXPECT_NEAR(animator.TimeLeftInLoop(), 1, 0.01);
    EXPECT_EQ(chest.Scale(), Vec2(1));

    animator.SetBool("IsReady", false);
    animator.SetInteger("Kind", 2);
    RunFrames();
    // When its condition no longer holds, the track gives the property back its original value.
    EXPECT_EQ(chest.Rotation(), 5);
    EXPECT_EQ(chest.Scale(), Vec2(3));
}

TEST_F(Tweens, LoopsWithARateChangeTogetherAtItsStepsAndKeepTheirSpeed) {
    SceneObject& loops = Build(R"xml(
        <Object>
          <Repeat count="3" var="i">
            <Image id="Dot$(i)">
              <Tweener property="alpha" from="0" to="1" duration="0.6" delay="$(i * 0.2)" ease="Linear"
                       loop="back-and-forth" rate="20"/>
            </Image>
          </Repeat>
          <Object id="Boat">
            <Animator rate="20" inStep="true"/>
            <Track property="rotation" keys="0: 0, 2: 20"/>
          </Object>
        </Object>)xml");
    tween::MoveX(Target, 100, 2).Ease(Ease::Linear).Loops(Tween::Forever).Rate(20);
    RunFrames();
    // Clears the request left by the setup, which would otherwise be counted in the first frame.
    scene::TakeRedrawRequest();
    int redrawn = 0;
    for (int frame = 0; frame < 59; ++frame) {
        RunFrames();
        redrawn += scene::TakeRedrawRequest() ? 1 : 0;
    }
    // The delays are multiples of 0.2 seconds, four steps at rate 20, so the dots step in the same
    // frames as the boat and the target. Steps at differing times would raise this count.
    EXPECT_EQ(redrawn, 20);

    // A second in, each shows what it would show then in every frame, and holds it until its next step.
    RunFrames();
    EXPECT_FALSE(scene::TakeRedrawRequest());
    EXPECT_NEAR(X(), 50, 0.01);
    // One second is 1.67 legs of 0.6, so the dot is two thirds of the way back from 1.
    EXPECT_NEAR(loops.Find("Dot0")->Require<Image>().Alpha(), 1 / 3.f, 0.01);
    EXPECT_NEAR(loops.Find("Boat")->Rotation(), 10, 0.05);
}

TEST_F(Tweens, LoopsInStepMoveTogetherWhenTheyAppearAtDifferentTimes) {
    SceneObject& hops = Build(R"xml(
        <Object>
          <Object id="Hop0">
            <Animator rate="20" inStep="true"/>
            <Track property="position" keys="0: 0 0, 0.3: 0 10, 0.6: 0 0, 2: 0 0"/>
          </Object>
          <Object id="Hop1" active="false">
            <Animator rate="20" inStep="true"/>
            <Track property="position" keys="0: 0 0, 0.3: 0 10, 0.6: 0 0, 2: 0 0"/>
          </Object>
        </Object>)xml");
    // The late object appears 0.7 seconds into a loop of two. Starting its own loop at that moment
    // would put it out of step with the first.
    RunFor(0.7f);
    SceneObject& late = *hops.Find("Hop1");
    late.SetActive(true);
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        ASSERT_EQ(late.LocalPosition(), hops.Find("Hop0")->LocalPosition()) << "frame " << frame;
    }
}

TEST_F(Tweens, WithARateStillEndOnTime) {
    // A pass of 0.5 seconds is 3.5 steps at rate 7, so it ends between two steps. The last value
    // must still be exact and the callback must come once, after both passes.
    tween::MoveX(Target, 100, 0.5f).Ease(Ease::Linear).Loops(2).Rate(7).OnComplete(Count);
    RunFor(1);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Completions, 1);
}

}  // namespace
}  // namespace tallygrid
