/*
 * Adds up frame time while the input is down and places a centred row of bullets each time the
 * interval for one row has passed.
 */
#include "framework/fsm/samples/play_state.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/log.h"
#include "engine/templates/binder.h"
#include "engine/templates/template.h"

namespace tallygrid::yfsm {
namespace {

constexpr float UsualRowsPerSecond = 10;

}  // namespace

void PlayState::Bind(Binder& bind) {
    bind.Field("gunPort", gunPort);
    bind.Value("bullet", bullet);
    bind.Value("bulletOffset", bulletOffset);
    bind.Value("bulletCountPerSecond", bulletCountPerSecond);
}

void PlayState::DoBeforeEntering() {
    log::Info("进到PlayState...");
}

void PlayState::Act() {
    if (!input::IsDown() || !bullet || bulletCountPerSecond <= 0) return;
    // At 35 bullets a second a row has 3 and is due after 3 / 35 s; at 5 a second it has 1, due
    // after 0.2 s.
    const int bulletsInRow = std::max(1, static_cast<int>(bulletCountPerSecond / UsualRowsPerSecond));
    _timer += frame_time::Delta();
    if (_timer <= bulletsInRow / bulletCountPerSecond) return;
    _timer = 0;
    PlaceRow(bulletsInRow);
}

void PlayState::PlaceRow(int count) {
    // For 4 bullets the middle is 1.5, which puts them at -1.5, -0.5, 0.5 and 1.5 times
    // `bulletOffset`.
    const float middle = (count - 1) / 2.f;
    for (int index = 0; index < count; ++index) {
        const Vec2 offset((index - middle) * bulletOffset, 0);
        bullet->Instantiate(gunPort->Parent()).SetLocalPosition(gunPort->LocalPosition() + offset);
    }
}

}  // namespace tallygrid::yfsm
