#include "engine/window/renderer.h"

#include <stdexcept>

#include <SDL.h>

namespace tallygrid {
namespace {

SDL_Rect ToSdl(const Rect& rect) {
    return {static_cast<int>(rect.Min.x), static_cast<int>(rect.Min.y), static_cast<int>(rect.Width()),
            static_cast<int>(rect.Height())};
}

}  // namespace

Renderer::Renderer(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(&window, -1, 0);
    if (!renderer) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    _renderer.reset(renderer, SDL_DestroyRenderer);
}

Vec2 Renderer::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {width, height};
}

void Renderer::Present(const DrawList& frame) {
    SDL_Renderer* renderer = _renderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : frame.Batches) {
        if (batch.Clip.IsEmpty() || batch.IndexCount == 0) continue;
        const SDL_Rect clip = ToSdl(batch.Clip);
        SDL_RenderSetClipRect(renderer, &clip);

        // SDL checks every vertex that it is given, so it gets only the run that this batch uses.
        const auto first = frame.Indices.begin() + batch.FirstIndex;
        const auto [lowest, highest] = std::minmax_element(first, first + batch.IndexCount);
        _indices.clear();
        for (auto index = first; index != first + batch.IndexCount; ++index)
            _indices.push_back(*index - *lowest);
        const Vertex& vertex = frame.Vertices[*lowest];
        SDL_RenderGeometryRaw(renderer, Upload(*batch.Source), &vertex.Position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&vertex.Tint), sizeof(Vertex), &vertex.Uv.x,
                              sizeof(Vertex), *highest - *lowest + 1, _indices.data(), batch.IndexCount,
                              sizeof(int));
    }
    SDL_RenderPresent(renderer);
}

SDL_Texture* Renderer::Upload(Texture& texture) {
    const Bitmap& picture = texture.Picture();
    if (!texture.Uploaded) {
        SDL_Texture* made = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, picture.Width, picture.Height);
        if (!made) return nullptr;
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        const bool isSmooth = texture.Filtering() == Texture::Filter::Smooth;
        SDL_SetTextureScaleMode(made, isSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // A renderer takes its textures with it.
        texture.Uploaded.reset(made, [renderer = std::weak_ptr(_renderer)](SDL_Texture* uploaded) {
            if (!renderer.expired()) SDL_DestroyTexture(uploaded);
        });
    }
    auto* uploaded = static_cast<SDL_Texture*>(texture.Uploaded.get());
    if (const Rect changes = texture.TakeChanges(); !changes.IsEmpty()) {
        const SDL_Rect area = ToSdl(changes);
        SDL_UpdateTexture(uploaded, &area, &picture.At(area.x, area.y), picture.Width * sizeof(Pixel));
    }
    return uploaded;
}

}  // namespace tallygrid
