#include "app/screen_links.h"

#include "client/core/client_screens.h"
#include "game/game_screens.h"

namespace tallygrid {
namespace {

class ScreensForClient : public ClientScreens {};

class ScreensForGame : public GameScreens {};

}  // namespace

void LinkScreens() {
    ClientScreens::Set(std::make_shared<ScreensForClient>());
    GameScreens::Set(std::make_shared<ScreensForGame>());
}

}  // namespace tallygrid
