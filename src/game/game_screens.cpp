/*
 * Keeps the installed screens in one shared pointer, with a do-nothing instance to fall back on.
 */
#include "game/game_screens.h"

namespace tallygrid {
namespace {

std::shared_ptr<GameScreens> installed;

}  // namespace

GameScreens& GameScreens::Ins() {
    static GameScreens none;
    return installed ? *installed : none;
}

void GameScreens::Set(std::shared_ptr<GameScreens> screens) {
    installed = std::move(screens);
}

}  // namespace tallygrid
