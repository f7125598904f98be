/*
 * Plays one chest's part in an opening, in steps whose timing is left to the caller. The amounts
 * and the choice to leave out an empty reward must be set before Open, because Open and
 * ShowAmounts each work out anew which rewards take part. PopUp hides whatever the later steps
 * show, so each show starts from the closed chest.
 */
#include "activities/adventure/chests/opened_chest.h"

#include <fmt/format.h>

#include "activities/adventure/chests/chest_picture.h"
#include "engine/animation/tween.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

// The closed chest grows from 0.4 to 1.1 in 0.45 seconds and settles at 1 in another 0.15.
constexpr float StartScale = 0.4f;
constexpr float Overshoot = 1.1f;

}  // namespace

void OpenedChest::SetKind(int boxID) {
    img_BoxClose->SetSprite(ChestPicture(boxID));
    img_BoxOpen->SetSprite(OpenChestPicture(boxID));
}

void OpenedChest::SetRewards(int coins, int diamonds) {
    _gold.Amount = coins;
    _diamond.Amount = diamonds;
    // Both labels are written, even that of a reward that will stay hidden.
    for (const Reward* reward : {&_gold, &_diamond})
        reward->Label->SetText(fmt::format("+{}", reward->Amount));
}

void OpenedChest::LeaveOutEmptyReward() {
    _showsEmptyReward = false;
}

void OpenedChest::PopUp() {
    img_BGLight->SetActive(false);
    img_BoxOpen->Object().SetActive(false);
    _gold.Group->SetActive(false);
    _diamond.Group->SetActive(false);
    img_BoxClose->Object().SetActive(true);
    img_BoxClose->Object().SetScale(StartScale);
    tween::Sequence(img_BoxClose)
        .Append(tween::Scale(img_BoxClose, Overshoot, PopSeconds))
        .Append(tween::Scale(img_BoxClose, 1, SettleSeconds));
}

void OpenedChest::Open() {
    img_BoxClose->Object().SetActive(false);
    img_BoxOpen->Object().SetActive(true);
    img_BGLight->SetActive(true);

    const std::vector<Reward*> rewards = FlyingRewards();
    // Taken before any tween starts, while both groups are still where the template put them. With
    // rewards at x -100 and 100, a lone one comes to rest at 0.
    const Vec2 middle = (_gold.Group->LocalPosition() + _diamond.Group->LocalPosition()) / 2.f;
    for (const Reward* reward : rewards) {
        const Vec2 rest = rewards.size() == 1 ? middle : reward->Group->LocalPosition();
        reward->Group->SetActive(true);
        // The reward flies as a bare icon; ShowAmounts brings in its background and number after
        // the landing.
        reward->Background->SetActive(false);
        reward->Label->Object().SetActive(false);
        tween::Scale(reward->Group, 1, FlightSeconds).From(0);
        tween::Move(reward->Group, rest, FlightSeconds).From(img_BoxOpen->Object().LocalPosition());
    }
}

void OpenedChest::ShowAmounts() {
    for (const Reward* reward : FlyingRewards()) {
        reward->Background->SetActive(true);
        reward->Label->Object().SetActive(true);
        tween::Fade(reward->Label, 1, FadeSeconds).From(0);
    }
}

void OpenedChest::Bind(Binder& bind) {
    bind.Field("img_BGLight", img_BGLight);
    bind.Field("img_BoxClose", img_BoxClose);
    bind.Field("img_BoxOpen", img_BoxOpen);
    bind.Field("Reward_Gold", _gold.Group);
    bind.Field("Reward_Gold_BG", _gold.Background);
    bind.Field("txt_GoldNum", _gold.Label);
    bind.Field("Reward_Diamond", _diamond.Group);
    bind.Field("Reward_Diamond_BG", _diamond.Background);
    bind.Field("txt_DiamondNum", _diamond.Label);
}

std::vector<OpenedChest::Reward*> OpenedChest::FlyingRewards() {
    // Once LeaveOutEmptyReward has been called, 50 coins and 0 diamonds give the gold alone;
    // without that call both fly, one of them marked "+0".
    if (_showsEmptyReward || (_gold.Amount > 0 && _diamond.Amount > 0)) return {&_gold, &_diamond};
    return {_gold.Amount > 0 ? &_gold : &_diamond};
}

}  // namespace tallygrid
