/*
 * Runs the opening as one timed task in which all chests take each step together. The waits use
 * the lengths that OpenedChest gives its own tweens: 0.6 seconds to pop up, 1 to fly and 1 to
 * fade, so the exit area appears after 2.6 seconds. The stars start as the chests open and twinkle
 * on without holding up the task.
 */
#include "activities/adventure/chests/chest_opening.h"

#include "engine/animation/tween.h"
#include "engine/graphics/graphic.h"
#include "engine/platform/random.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float LongestStarDelay = 1;
constexpr float ShortestShine = 2;
constexpr float LongestShine = 4;
constexpr float DimmedStar = 0.4f;
// New looks a second of a star that shines on: its light swings slowly.
constexpr float ShineRate = 15;
// Shares of a star's shine time.
constexpr float RiseShare = 0.5f;
// Two swings and the rest make one whole shine time. A shine of 3 seconds dims for 1.44, rests for
// 0.12 and brightens for 1.44.
constexpr float SwingShare = 0.48f;
constexpr float RestShare = 0.04f;

void Twinkle(const Ref<Graphic>& star) {
    const float delay = random::Range(0.f, LongestStarDelay);
    const float shine = random::Range(ShortestShine, LongestShine);
    star->Object().SetActive(true);
    // The rise from 0 happens once, so the endless loop starts only when it is complete. The loop
    // begins and ends at full light and therefore repeats without a jump.
    tween::Fade(star, 1, shine * RiseShare).From(0).Delay(delay).OnComplete([star, shine] {
        tween::Sequence(star)
            .Append(tween::Fade(star, DimmedStar, shine * SwingShare))
            .AppendInterval(shine * RestShare)
            .Append(tween::Fade(star, 1, shine * SwingShare))
            .Loops(Tween::Forever)
            .Rate(ShineRate);
    });
}

}  // namespace

void ChestOpening::PlayOpenAnim() {
    StartTask(Play());
}

void ChestOpening::Bind(Binder& bind) {
    bind.Field("Chest", _chests);
    bind.Field("Stars", Stars);
    bind.Field("obj_ExitArea", obj_ExitArea);
    bind.Field("txt_ExitTip", txt_ExitTip);
}

Task ChestOpening::Play() {
    // Hidden first, so that no tap on it can end the show before the rewards are out.
    obj_ExitArea->SetActive(false);
    txt_ExitTip->Object().SetActive(false);
    for (const Ref<Graphic>& star : Stars) star->Object().SetActive(false);
    for (const Ref<OpenedChest>& chest : _chests) chest->PopUp();
    co_await Wait::Seconds(OpenedChest::PopSeconds + OpenedChest::SettleSeconds);

    for (const Ref<OpenedChest>& chest : _chests) chest->Open();
    for (const Ref<Graphic>& star : Stars) Twinkle(star);
    co_await Wait::Seconds(OpenedChest::FlightSeconds);

    for (const Ref<OpenedChest>& chest : _chests) chest->ShowAmounts();
    co_await Wait::Seconds(OpenedChest::FadeSeconds);
    ShowExitUI();
}

void ChestOpening::ShowExitUI() {
    obj_ExitArea->SetActive(true);
    txt_ExitTip->Object().SetActive(true);
    tween::Fade(txt_ExitTip, 1, OpenedChest::FadeSeconds).From(0);
}

}  // namespace tallygrid
