#pragma once

#include <vector>

#include "bench/game_at_home.h"

namespace tallygrid {

// The way from the home screen to a screen or a page that a player may leave standing.
struct ScreenRoute {
    const char* Name;
    // Taps, with a second between them. The last opens the screen or turns the page, unless the level that
    // they open is then won, which opens the finish dialog. One that begins with "^" scrolls that object to
    // the top of the window instead, and as the last brings a card of a page into sight.
    std::vector<const char*> Taps;
    bool IsWon = false;
    // It is one of the screens whose cost at rest is also measured in the real window.
    bool IsWatchedInWindow = true;
    // What the player has done besides, as the progress module saves it, such as an activity unlocked.
    const char* Progress = nullptr;
    // The finish dialog of the level won is taken while its confetti falls, rather than once it is over.
    bool IsWhileConfettiFalls = false;
};

extern const std::vector<ScreenRoute> ScreenRoutes;

// Whose game a route is taken in: "offline" and "online" are a player who has just finished the tutorials,
// "online-season" one well into the game, online, with the adventure season open (see `Player`).
struct GameVariant {
    const char* Name;
    bool IsOnline;
    Player Who;
};

extern const std::vector<GameVariant> GameVariants;

// The save in which the route is taken: that of the variant's player, with the route's progress.
JObject SaveOf(const ScreenRoute& route, const GameVariant& variant, std::int64_t now);

// Takes the route and waits a second, for a won level once its confetti is over unless it is taken while it
// falls. Gives the longest frame
// of the opening, in seconds: that of the last tap's screen, or of the win and what follows it.
double Follow(GameAtHome& game, const ScreenRoute& route);

}  // namespace tallygrid
