#include "activities/challenge/activity_pro_level_cell.h"

#include <fmt/format.h>

#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float BlinkSeconds = 0.3f;
// New looks a second of the blink, which lasts as long as the tile is chosen: three in each round of 0.6 s,
// the fewest that show the ring bright and dim wherever the round falls on the step clock.
constexpr float BlinkRate = 5;

}  // namespace

void ActivityProLevelCell::InitContent(int proID, LevelInfo& info, LevelPage& proCell) {
    _info = &info;
    _proCell = proCell;
    if (info.ProIndex == 0) info.ProIndex = proID;

    const LevelData& level = *info.Data;
    ObjLock->SetColor(_colors.at(std::clamp<int>(level.Difficulty, 1, _colors.size()) - 1));
    TxtDifficulty->SetText(fmt::format("{0}x{0}", level.Size));
    UpdateCell();
    // Hidden until the level is won, and then it needs its ground colour.
    imgSuccess->Show(level);
}

void ActivityProLevelCell::UpdateCell() {
    const bool showsPicture = _info->isCompleted && !_info->isResolving;
    ObjLock->Object().SetActive(!_info->isCompleted && !_info->isResolving);
    ObjContinue->SetActive(_info->isResolving);
    imgSuccess->Object().SetActive(showsPicture);
    TxtDifficulty->Object().SetActive(!showsPicture);
}

void ActivityProLevelCell::PlaySplash() {
    StopSplash();
    _splash = tween::Fade(Splash, 0, BlinkSeconds)
                  .Ease(Ease::Linear)
                  .Loops(Tween::Forever, LoopMode::BackAndForth)
                  .Rate(BlinkRate);
}

void ActivityProLevelCell::StopSplash() {
    _splash.Kill();
    Splash->SetAlpha(1);
}

void ActivityProLevelCell::Bind(Binder& bind) {
    bind.Field("imgSuccess", imgSuccess);
    bind.Field("ObjLock", ObjLock);
    bind.Field("ObjContinue", ObjContinue);
    bind.Field("TxtDifficulty", TxtDifficulty);
    bind.Field("Splash", Splash);
    if (!bind.Value("colors", _colors)) bind.Fail("a challenge's tile needs the attribute \"colors\"");
    bind.Handler("OnClick", &ActivityProLevelCell::OnClick);
}

}  // namespace tallygrid
