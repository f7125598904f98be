/*
 * Turns a name into SDL's key code and back, so that "escape" comes out as "Escape".
 */
#include <SDL_keyboard.h>

#include "engine/input/input.h"

namespace tallygrid {

std::optional<std::string> input::KeyNamed(const std::string& name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return SDL_GetKeyName(key);
}

}  // namespace tallygrid
