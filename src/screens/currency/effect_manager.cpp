/*
 * Builds reward animations from tweens on icons that are instantiated from templates and destroy
 * themselves at the end. Flights to the currency bar ask the topmost TopPanel for the counter's
 * position, fly there, and run the caller's callback on the first arrival. That callback is
 * typically the bar's own, which starts NumberRollUp; the end of the count releases the bar's
 * diamond counter. Curved flights end in PlayEffect, which shares its grow, fade and destroy
 * sequence with the jigsaw burst.
 */
#include "screens/currency/effect_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/text.h"
#include "engine/platform/log.h"
#include "engine/templates/binder.h"
#include "engine/templates/template.h"
#include "framework/mallow/utility/random.h"
#include "framework/ui/ui_mod.h"
#include "screens/currency/top_panel.h"

namespace tallygrid {
namespace {

using mallow::Utility::Random::GetRandom;

constexpr int CoinsInFlight = 12;

constexpr float StraightStagger = 0.05f;
constexpr float ScatterSeconds = 0.2f;
constexpr float StraightSeconds = 0.5f;

constexpr float CurveStagger = 0.0625f;
constexpr float CurveScatterSeconds = 0.01f;
constexpr float CurveSeconds = 1.5f;
constexpr float CurveControlShare = 0.65f;
constexpr float CurveBurstScale = 1.4f;
constexpr int CurvePoints = 30;

constexpr float CountSecondsPerUnit = 0.1f;
constexpr float LongestCountSeconds = 0.5f;

constexpr Vec2 HalfSlot{59.5f, 50};
constexpr float BurstLife = 2;
constexpr float BurstFadeSeconds = 1;

// A burst grows from its first moment.
struct BurstTiming {
    float GrowSeconds;
    float FadeStart;
};
// Fades from 0.5 s to 1.5 s, while it is still growing, and stays invisible until it is destroyed
// at 2 s.
constexpr BurstTiming SlotBurst{1.5f, 0.5f};
// Grows for one second, then fades during the next, so it vanishes just as BurstLife ends.
constexpr BurstTiming PieceBurst{1, 1};
constexpr float PieceBurstScale = 1.25f;

FX::EffectType EffectOf(FX::FlyEffectType type) {
    return type == FX::FlyEffectType::coin ? FX::EffectType::coin : FX::EffectType::diamond;
}

SceneObject& MakeEffect(FX::EffectType type, SceneObject* parent) {
    const char* path = EffectManager::Effect_JigsawPiece;
    if (type == FX::EffectType::coin) path = EffectManager::Effect_Coin;
    if (type == FX::EffectType::diamond) path = EffectManager::Effect_Diamond;
    return UIMod<>::GetTemplate(path)->Instantiate(parent);
}

SceneObject& MakeIcon(FX::FlyEffectType type, SceneObject& layer, int number, Vec2 place) {
    SceneObject& icon = MakeEffect(EffectOf(type), &layer);
    icon.SetName(std::to_string(number));
    icon.SetWorldPosition(place);
    return icon;
}

// Up to `reach` to either side of the screen's middle, and mostly below it.
Vec2 ScatterPoint(int reach, int depth) {
    const int y = GetRandom(-depth, 2);
    const int x = GetRandom(-reach, reach);
    return Vec2(x, y);
}

Vec2 CurveControlPoint(FX::FlyEffectType type, Vec2 way) {
    const int coinBend = GetRandom(-150, 80);
    const int diamondBend = GetRandom(-80, 80);
    return CurveControlShare * way +
           (type == FX::FlyEffectType::coin ? Vec2(0, coinBend) : Vec2(diamondBend, 0));
}

void Burst(SceneObject& effect, float scale, BurstTiming timing) {
    tween::Sequence(effect)
        .Insert(0, tween::Scale(effect, scale, timing.GrowSeconds))
        .Insert(timing.FadeStart, tween::Fade(effect.Require<CanvasGroup>(), 0, BurstFadeSeconds))
        .InsertCallback(BurstLife, [&effect] { effect.Destroy(); });
}

}  // namespace

void EffectManager::PlayCoinFlyEffect(bool isSingleEffect, Action ac) {
    FlyToBar(FX::FlyEffectType::coin, isSingleEffect ? 1 : CoinsInFlight, std::move(ac));
}

// The flag has no effect here: `num` alone sets the number of icons.
void EffectManager::PlayDiamondFlyEffect(bool /*isSingleEffect*/, Action ac, int num) {
    FlyToBar(FX::FlyEffectType::diamond, num, std::move(ac));
}

void EffectManager::FlyToBar(FX::FlyEffectType flyEffectType, int effectNum, Action ac) {
    if (const Ref<TopPanel> bar = TopPanel::Ins()) {
        const Vec2 counter = bar->GetEffectPos(flyEffectType == FX::FlyEffectType::coin);
        PlayFlyEffect2(flyEffectType, Vec2(0), counter, effectNum, std::move(ac));
    } else if (ac) {
        // With no bar to fly to, the callback still runs, at once, so whatever waits for the
        // arrival goes on.
        ac();
    }
}

void EffectManager::PlayFlyEffect2(FX::FlyEffectType flyEffectType, Vec2 starPos, Vec2 endPos, int effectNum,
                                   Action ac) {
    for (int k = 0; k < effectNum; ++k) {
        SceneObject& icon = MakeIcon(flyEffectType, *FX_canvas, k, starPos);
        // Icon k completes 0.05 * k + 0.7 seconds after the start: with twelve coins the first
        // lands at 0.7 s and the last at 1.25 s.
        tween::Sequence(icon)
            .AppendInterval(StraightStagger * k)
            .Append(tween::MoveWorld(icon, ScatterPoint(15, 15), ScatterSeconds))
            .Append(tween::MoveWorld(icon, endPos, StraightSeconds))
            .Ease(Ease::InQuad)
            .Unscaled()
            .OnComplete([&icon, onArrival = std::exchange(ac, nullptr)] {
                icon.Destroy();
                // Only icon 0 holds the callback: `std::exchange` takes it on the first pass and
                // leaves an empty one for the others.
                if (onArrival) onArrival();
            });
    }
}

void EffectManager::PlayFlyEffect(FX::FlyEffectType flyEffectType, Vec2 starPos, Vec2 endPos, int effectNum) {
    for (int k = 0; k < effectNum; ++k) {
        SceneObject& icon = MakeIcon(flyEffectType, Object(), k, starPos);
        const Vec2 scattered = ScatterPoint(10, 5);
        const Vec2 control = CurveControlPoint(flyEffectType, endPos - starPos);
        // The stagger delays the curve, not the scatter. Icon 8 gets 0.5 s of delay and 1.5 s of
        // curve, so it completes at 2 s.
        tween::Sequence(icon)
            .Insert(0, tween::MoveWorld(icon, scattered, CurveScatterSeconds))
            .Insert(CurveStagger * k,
                    tween::FollowPath(icon, GetBezierCurvePath(starPos, control, endPos), CurveSeconds))
            .Ease(Ease::InQuart)
            .OnComplete([this, &icon, flyEffectType, endPos] {
                // PlayEffect takes a slot's corner and adds HalfSlot again, so subtracting it here
                // puts the burst exactly on `endPos`.
                PlayEffect(EffectOf(flyEffectType), FX_canvas->FromWorld(endPos) - HalfSlot, CurveBurstScale,
                           FX_canvas.Get());
                icon.Destroy();
            });
    }
}

void EffectManager::NumberRollUp(double oldValue, double newValue, Ref<Text> txtSlider, Action onDone) {
    log::Info("OldValue{}", oldValue);
    log::Info("NewValue{}", newValue);
    // A tenth of a second per unit, with a ceiling: a gain of 3 counts for 0.3 s, a gain of 5 or
    // more for 0.5 s.
    const float seconds =
        std::min(CountSecondsPerUnit * static_cast<float>(newValue - oldValue), LongestCountSeconds);
    const auto show = [oldValue, newValue, txtSlider](float share) {
        // Rounding down keeps the number from running ahead: from 10 to 14, a share of 0.6 gives
        // 12.4 and shows 12. At share 1 `std::lerp` returns the new value exactly.
        const double value = std::floor(std::lerp(oldValue, newValue, static_cast<double>(share)));
        if (txtSlider) txtSlider->SetText(std::to_string(static_cast<std::int64_t>(value)));
    };
    // The tween is tied to this manager and not to the text, so it can complete and release the
    // counter after the text has gone.
    tween::Value(this, 0.f, 1.f, seconds, show).Unscaled().OnComplete([onDone = std::move(onDone)] {
        // The flags are reset before the callback, which therefore already finds the counter
        // released.
        TopPanel::ReleaseCounter();
        if (onDone) onDone();
    });
}

void EffectManager::PlayEffect(FX::EffectType effectType, Vec2 centerPos, float scaleSize,
                               SceneObject* parent) {
    SceneObject& effect = MakeEffect(effectType, parent);
    // Moves from the slot's corner to its middle: a corner at (0, 0) gives (59.5, 50).
    effect.SetLocalPosition(centerPos + HalfSlot);
    Burst(effect, scaleSize, SlotBurst);
}

void EffectManager::PlayJigSawEffect(ObjectOf targetPos, ObjectOf parent) {
    SceneObject& effect = MakeEffect(FX::EffectType::jigsaw, &*parent);
    // Going through the screen position lets the target and the parent have different local
    // coordinates.
    effect.SetScreenPosition(targetPos->ScreenPosition());
    Burst(effect, PieceBurstScale, PieceBurst);
}

std::vector<Vec2> EffectManager::GetBezierCurvePath(Vec2 p0, Vec2 p1, Vec2 p2) {
    std::vector<Vec2> path;
    for (int i = 0; i < CurvePoints; ++i) {
        // The cast avoids an integer division, which would give 0 for every point. The shares run
        // from 0 to 29/30.
        path.push_back(SecondOrderBezierCurve(static_cast<float>(i) / CurvePoints, p0, p1, p2));
    }
    return path;
}

Vec2 EffectManager::SecondOrderBezierCurve(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    // Blends along both legs, then between the two results. For (0, 0), (10, 20), (20, 0) at 0.5
    // the legs give (5, 10) and (15, 10), and the point is (10, 10).
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

void EffectManager::Bind(Binder& bind) {
    bind.Field("FX_canvas", FX_canvas);
}

// A restart ends the running count-ups, which would otherwise hold the counter for good.
void EffectManager::OnDestroy() {
    Singleton::OnDestroy();
    TopPanel::ReleaseCounter();
}

}  // namespace tallygrid
