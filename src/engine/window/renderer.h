#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/graphics/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tallygrid {

// The back end that draws into a window, on the graphics card where there is one. It keeps the last frame
// that it showed, so that the next one may be drawn only where it differs. Each frame reaches the window by
// one way, a copy of the kept one, so that a still screen shows the same pixels however its frame was drawn.
//
// Without a card, SDL's own drawing of triangles cannot be trusted with a picture: it copies two triangles
// that make an upright rectangle as a rectangle, which loses a quarter turn, and it reads a texture a texel
// off. There the frame is rasterised as `drive` does it, into a picture in memory that is the kept frame, and
// what changed of it is copied to the window.
class Renderer {
public:
    // Throws when the window cannot be drawn into.
    explicit Renderer(SDL_Window& window);

    // The name of SDL's renderer, such as "opengl" or "software".
    std::string Name() const;
    // Whether the frame is drawn by the graphics card.
    bool IsOnCard() const { return !_rasterized; }
    Vec2 PixelSize() const;
    // Draws `regions` of the frame anew over the last one, or all of it when the last one is not at hand, and
    // shows it. Waits for the display's next refresh, where it has one.
    void Present(const DrawList& frame, std::span<const Rect> regions);

private:
    // The texture that holds the last frame, of the window's size, or null where the card has none.
    SDL_Texture* Kept(Vec2 size);
    void Draw(const DrawList& frame, const Rect& region);
    // Rasterises `regions` of the frame over the kept picture, and copies them to the kept texture.
    void Rasterize(const DrawList& frame, SDL_Texture& kept, std::span<const Rect> regions);
    SDL_Texture* Upload(Texture& texture);

    std::shared_ptr<SDL_Renderer> _renderer;
    std::shared_ptr<SDL_Texture> _kept;
    Vec2 _keptSize{0};
    bool _isKept = false;
    // Whether the window's back buffer still holds the frame last shown when the next one is drawn.
    bool _isBackBufferKept = false;
    std::vector<int> _indices;
    // The kept frame, where it is rasterised here.
    std::optional<Bitmap> _rasterized;
};

}  // namespace tallygrid
