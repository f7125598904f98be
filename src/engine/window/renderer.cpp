#include "engine/window/renderer.h"

#include <limits>
#include <stdexcept>

#include <EGL/egl.h>
#include <SDL.h>

namespace tallygrid {
namespace {

SDL_Rect ToSdl(const Rect& rect) {
    return {static_cast<int>(rect.Min.x), static_cast<int>(rect.Min.y), static_cast<int>(rect.Width()),
            static_cast<int>(rect.Height())};
}

// Asks that the window's back buffer keep what was drawn into it from one frame to the next, and tells
// whether it does. Only an OpenGL that came through EGL can be asked.
bool KeepsBackBuffer() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

Renderer::Renderer(SDL_Window& window) {
    // Without a card, SDL would show the window's memory through a texture of OpenGL where it can, which may
    // be what failed; the window system takes it as it is.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(&window, -1, 0);
    if (!renderer) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    _renderer.reset(renderer, SDL_DestroyRenderer);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        _rasterized.emplace();
        // It draws into the window's own memory, which holds the last frame until it is drawn over.
        _isBackBufferKept = true;
    } else {
        _isBackBufferKept = KeepsBackBuffer();
    }
}

std::string Renderer::Name() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer.get(), &info) == 0 ? info.name : "";
}

Vec2 Renderer::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {width, height};
}

void Renderer::Present(const DrawList& frame, std::span<const Rect> regions) {
    SDL_Renderer* renderer = _renderer.get();
    const Rect window{Vec2(0), frame.PixelSize};
    // Every frame is drawn into the kept texture, even one that changed whole. A card's OpenGL turns a
    // texture upside down as it draws into it, so an edge that lies on a pixel's centre fills that pixel
    // there and not in the window, or the other way: a frame drawn straight to the window would move such
    // edges by a row. Where the window keeps its last frame only what was drawn anew is copied to it; else
    // the whole texture is, which costs a few milliseconds, and drawing the window whole many times that.
    SDL_Texture* kept = Kept(frame.PixelSize);
    const bool isDrawnWhole = !kept || !_isKept;
    const std::span<const Rect> drawn = isDrawnWhole ? std::span(&window, 1) : regions;
    if (_rasterized && kept) {
        Rasterize(frame, *kept, drawn);
    } else {
        SDL_SetRenderTarget(renderer, kept);
        for (const Rect& region : drawn) Draw(frame, region);
    }
    if (kept) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        for (const Rect& region : _isBackBufferKept ? drawn : std::span(&window, 1)) {
            const SDL_Rect area = ToSdl(region);
            SDL_RenderCopy(renderer, kept, &area, &area);
        }
    }
    _isKept = kept != nullptr;
    SDL_RenderPresent(renderer);
}

SDL_Texture* Renderer::Kept(Vec2 size) {
    if (size == _keptSize) return _kept.get();
    _isKept = false;
    _kept.reset();
    _keptSize = size;
    SDL_RendererInfo info;
    if (!_rasterized &&
        (SDL_GetRendererInfo(_renderer.get(), &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)))
        return nullptr;
    // A rasterised frame is written to the texture; the card draws into its own.
    SDL_Texture* made =
        _rasterized ? SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                        static_cast<int>(size.x), static_cast<int>(size.y))
                    : SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        static_cast<int>(size.x), static_cast<int>(size.y));
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
    _kept.reset(made, [renderer = std::weak_ptr(_renderer)](SDL_Texture* texture) {
        if (!renderer.expired()) SDL_DestroyTexture(texture);
    });
    return made;
}

void Renderer::Draw(const DrawList& frame, const Rect& region) {
    SDL_Renderer* renderer = _renderer.get();
    const SDL_Rect area = ToSdl(region);
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &area);

    const std::vector<DrawList::Run> runs = frame.RunsWithin(region);
    for (auto run = runs.begin(); run != runs.end();) {
        const DrawList::Batch& batch = frame.Batches[run->Batch];
        // SDL checks every vertex that it is given, so it gets only the run of them that this batch uses.
        _indices.clear();
        int lowest = std::numeric_limits<int>::max(), highest = 0;
        for (const int batchIndex = run->Batch; run != runs.end() && run->Batch == batchIndex; ++run) {
            const auto first = frame.Indices.begin() + run->FirstIndex;
            _indices.insert(_indices.end(), first, first + run->IndexCount);
            const auto [low, high] = std::minmax_element(first, first + run->IndexCount);
            lowest = std::min(lowest, *low);
            highest = std::max(highest, *high);
        }
        const Rect clip = batch.Clip.Intersection(region);
        if (clip.IsEmpty()) continue;
        const SDL_Rect within = ToSdl(clip);
        SDL_RenderSetClipRect(renderer, &within);
        for (int& index : _indices) index -= lowest;
        const Vertex& vertex = frame.Vertices[lowest];
        SDL_RenderGeometryRaw(renderer, Upload(*batch.Source), &vertex.Position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&vertex.Tint), sizeof(Vertex), &vertex.Uv.x,
                              sizeof(Vertex), highest - lowest + 1, _indices.data(),
                              static_cast<int>(_indices.size()), sizeof(int));
    }
}

void Renderer::Rasterize(const DrawList& frame, SDL_Texture& kept, std::span<const Rect> regions) {
    Bitmap& picture = *_rasterized;
    frame.Rasterize(picture, regions);
    for (const Rect& region : regions) {
        const SDL_Rect area = ToSdl(region);
        SDL_UpdateTexture(&kept, &area, &picture.At(area.x, area.y), picture.Width * sizeof(Pixel));
    }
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
