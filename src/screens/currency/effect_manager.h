#pragma once

#include <functional>
#include <vector>

#include "framework/util/singleton.h"

namespace tallygrid {

class Text;

namespace FX {

enum class FlyEffectType { coin, diamond };
enum class EffectType { jigsaw, coin, diamond };

}  // namespace FX

// Plays the reward effects: icons that fly to the currency bar, counters that count up, and bursts. A flight
// outlives the screen that started it, so a callback that needs a screen holds it weakly. Callbacks may be
// empty, and places are in world space unless told otherwise.
class EffectManager : public Singleton<EffectManager> {
public:
    using Action = std::function<void()>;

    static constexpr const char* Effect_JigsawPiece = "Effect/EffectJigsaw";
    static constexpr const char* Effect_Coin = "Effect/EffectCoin";
    static constexpr const char* Effect_Diamond = "Effect/EffectDiamond";
    static constexpr const char* Effect_Finger = "Effect/EffectFinger";

    // From the middle of the screen to a counter of the topmost bar: one coin or twelve, or `num` diamonds.
    void PlayCoinFlyEffect(bool isSingleEffect, Action ac = {});
    void PlayDiamondFlyEffect(bool isSingleEffect, Action ac, int num);

    // The icons scatter, then fly straight. `ac` runs when the first arrives, and never without icons.
    void PlayFlyEffect2(FX::FlyEffectType flyEffectType, Vec2 starPos, Vec2 endPos, int effectNum,
                        Action ac = {});
    // The icons follow curves, and each ends in a burst.
    void PlayFlyEffect(FX::FlyEffectType flyEffectType, Vec2 starPos, Vec2 endPos, int effectNum);
    // A finger does not fly: the guides place their own.
    void PlayFingerFlyEffect(Vec2 /*starPos*/, Vec2 /*endPos*/, Vec2 /*offset*/, SceneObject* /*parent*/) {}

    // Its end hands the diamond counter back to the bars, even when the text has gone by then.
    void NumberRollUp(double oldValue, double newValue, Ref<Text> txtSlider, Action onDone = {});

    // A picture that grows and fades over a jigsaw slot, whose lower left corner in `parent` is `centerPos`.
    void PlayEffect(FX::EffectType effectType, Vec2 centerPos, float scaleSize, SceneObject* parent);
    // The same for a piece that has landed on `targetPos`.
    void PlayJigSawEffect(ObjectOf targetPos, ObjectOf parent);

    // The path stops one step short of `p2`.
    static std::vector<Vec2> GetBezierCurvePath(Vec2 p0, Vec2 p1, Vec2 p2);
    static Vec2 SecondOrderBezierCurve(float t, Vec2 p0, Vec2 p1, Vec2 p2);

    void Bind(Binder& bind) override;

private:
    void OnDestroy() override;
    void FlyToBar(FX::FlyEffectType flyEffectType, int effectNum, Action ac);

    Ref<SceneObject> FX_canvas;
};

}  // namespace tallygrid
