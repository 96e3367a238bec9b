#include "platform/renderer.h"

#include "platform/sdl.h"

namespace talvero {
namespace {

struct SdlTexture final : Texture {
    SDL_Texture* handle = nullptr;
    std::weak_ptr<SDL_Renderer> owner;
    int generation = 0;
    bool opaque = false;

    // A renderer takes its textures with it.
    ~SdlTexture() override {
        if (handle && !owner.expired()) SDL_DestroyTexture(handle);
    }
};

/// Edges are rounded on their own, so that pictures that touch still touch after scaling.
SDL_Rect snapped(const Rect& rect) {
    const auto pixel = [](double value) { return static_cast<int>(std::floor(std::clamp(value, -32e3, 32e3) + 0.5)); };
    const int x = pixel(rect.x), y = pixel(rect.y);
    return {x, y, pixel(rect.right()) - x, pixel(rect.bottom()) - y};
}

SDL_Color modulation(const Paint& paint) {
    return {static_cast<Uint8>(paint.tint >> 16), static_cast<Uint8>(paint.tint >> 8), static_cast<Uint8>(paint.tint),
            static_cast<Uint8>(std::lround(std::clamp(paint.alpha, 0.0, 1.0) * 255))};
}

void fill(SDL_Renderer* renderer, const SDL_Rect& area, std::uint32_t argb, SDL_Color by) {
    const auto channel = [argb](int shift, Uint8 factor) {
        return static_cast<Uint8>((argb >> shift & 255) * factor / 255);
    };
    const Uint8 alpha = channel(24, by.a);
    if (alpha == 0) return;
    SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, channel(16, by.r), channel(8, by.g), channel(0, by.b), alpha);
    SDL_RenderFillRect(renderer, &area);
}

void drawTurned(SDL_Renderer* renderer, SDL_Texture* texture, Size size, const Matrix& placement, SDL_Color colour) {
    const auto corner = [&](float u, float v) {
        const Point p = placement.apply(Point{u * size.w, v * size.h});
        return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, colour, {u, v}};
    };
    const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners, 4, kTriangles, 6);
}

}  // namespace

struct Renderer::State {
    SdlSurface memory;
    std::shared_ptr<SDL_Renderer> sdl;
    int generation = 0;
    SDL_Rect clip{};

    void adopt(SDL_Renderer* renderer) {
        if (renderer) sdl.reset(renderer, SDL_DestroyRenderer);
    }

    SdlTexture& textureOf(const Picture& picture) {
        auto* kept = static_cast<SdlTexture*>(picture.texture().get());
        if (kept && kept->generation == generation && kept->owner.lock() == sdl) return *kept;

        const Pixels pixels = picture.takePixels();
        auto texture = std::make_unique<SdlTexture>();
        texture->owner = sdl;
        texture->generation = generation;
        texture->opaque = pixels.opaque();
        texture->handle =
            SDL_CreateTexture(sdl.get(), texture->opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                              SDL_TEXTUREACCESS_STREAMING, pixels.width, pixels.height);
        if (texture->handle) SDL_UpdateTexture(texture->handle, nullptr, pixels.data.data(), pixels.width * 4);
        kept = texture.get();
        picture.texture() = std::move(texture);
        return *kept;
    }
};

Renderer::Renderer(SDL_Window& window) : state_(std::make_unique<State>()) {
    state_->adopt(SDL_CreateRenderer(&window, -1, 0));
}

Renderer::Renderer(Size size) : state_(std::make_unique<State>()) {
    state_->memory.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.w), static_cast<int>(size.h), 32,
                                                        SDL_PIXELFORMAT_RGB888));
    if (state_->memory) state_->adopt(SDL_CreateSoftwareRenderer(state_->memory.get()));
}

Renderer::~Renderer() = default;

bool Renderer::ready() const {
    return state_->sdl != nullptr;
}

Size Renderer::size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(state_->sdl.get(), &width, &height);
    return {width, height};
}

void Renderer::beginFrame() {
    state_->clip = {};
    clipTo({{}, size()});
    SDL_SetRenderDrawColor(state_->sdl.get(), 0, 0, 0, 255);
    SDL_RenderClear(state_->sdl.get());
}

void Renderer::clipTo(const Rect& area) {
    const SDL_Rect clip = snapped(area);
    if (SDL_RectEquals(&clip, &state_->clip)) return;
    state_->clip = clip;
    SDL_RenderSetClipRect(state_->sdl.get(), &clip);
}

void Renderer::draw(const Picture& picture, const Matrix& placement, const Paint& paint) {
    SDL_Renderer* renderer = state_->sdl.get();
    const SDL_Rect area = snapped(placement.apply(Rect({}, picture.size())));
    if (!SDL_HasIntersection(&area, &state_->clip)) return;
    const SDL_Color colour = modulation(paint);
    if (const auto solid = picture.solidColour(); solid && placement.upright())
        return fill(renderer, area, *solid, colour);

    const SdlTexture& texture = state_->textureOf(picture);
    if (!texture.handle) return;
    const bool scaled = area.w != picture.width() || area.h != picture.height();
    SDL_SetTextureScaleMode(texture.handle, paint.smooth && scaled ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture.handle,
                            texture.opaque && colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture.handle, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture.handle, colour.a);
    if (!placement.upright()) return drawTurned(renderer, texture.handle, picture.size(), placement, colour);

    const int flip = (placement.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (placement.d < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer, texture.handle, nullptr, &area, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::endFrame() {
    SDL_RenderPresent(state_->sdl.get());
}

Pixels Renderer::screenshot() const {
    Pixels pixels(static_cast<int>(size().w), static_cast<int>(size().h));
    SDL_RenderReadPixels(state_->sdl.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), pixels.width * 4);
    return pixels;
}

void Renderer::forgetTextures() {
    ++state_->generation;
}

}  // namespace talvero
