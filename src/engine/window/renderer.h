#pragma once

#include <memory>

#include "engine/graphics/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tallygrid {

// The back end that draws into a window, on the graphics card where there is one.
class Renderer {
public:
    // Throws when the window cannot be drawn into.
    explicit Renderer(SDL_Window& window);

    Vec2 PixelSize() const;
    // Waits for the display's next refresh, where it has one.
    void Present(const DrawList& frame);

private:
    SDL_Texture* Upload(Texture& texture);

    std::shared_ptr<SDL_Renderer> _renderer;
    std::vector<int> _indices;
};

}  // namespace tallygrid
