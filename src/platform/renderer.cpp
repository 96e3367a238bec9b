/*
 * Collects the pictures of a frame and paints them at its end through an SDL renderer.
 * `beginFrame` comes first, as it sets the screen that clips and damage are measured by; `clipTo`
 * and `draw` then only build a list. `endFrame` compares that list with the one last shown,
 * repaints the regions that differ from top cover to topmost picture, and presents them. Software
 * repaints just those regions, while a GPU repaints the whole screen as soon as anything differs.
 */
#include "platform/renderer.h"

#include <utility>

#include "platform/damage.h"
#include "platform/textures.h"

namespace talvero {
namespace {

/// How many screenfuls of stretched and mirrored copies software drawing keeps.
constexpr double kScreensOfCopies = 2;

/// Edges are rounded on their own, so that pictures that touch still touch after scaling.
Rect snapped(const Rect& rect) {
    // A picture from 0.4 to 10.6 becomes 0 to 11, and its neighbour that starts at 10.6 starts at
    // 11. Halves round up below zero too: -2.5 gives -2. The clamp keeps far-off edges within what
    // the later casts to int can hold.
    const auto pixel = [](double value) { return std::floor(std::clamp(value, -32e3, 32e3) + 0.5); };
    const double x = pixel(rect.x), y = pixel(rect.y);
    return {x, y, pixel(rect.right()) - x, pixel(rect.bottom()) - y};
}

void fill(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Color colour) {
    SDL_SetRenderDrawBlendMode(renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer, &area);
}

void drawTurned(SDL_Renderer* renderer, SDL_Texture* texture, Size size, const Matrix& placement, SDL_Color colour) {
    // `u` and `v` run from 0 to 1 and serve twice: scaled by the size they give the point to be
    // placed, and as they are the texture coordinate.
    const auto corner = [&](float u, float v) {
        const Point p = placement.apply(Point{u * size.w, v * size.h});
        return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, colour, {u, v}};
    };
    const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners, 4, kTriangles, 6);
}

SDL_RendererInfo infoOf(SDL_Renderer* renderer) {
    // Without a renderer the flags stay zero, so it counts neither as software nor as OpenGL.
    SDL_RendererInfo info{.name = ""};
    if (renderer) SDL_GetRendererInfo(renderer, &info);
    return info;
}

/// Without a graphics card OpenGL may still be on offer, at many times the cost of drawing in software.
bool emulatesGpu(SDL_Renderer* renderer) {
    if (!std::string_view(infoOf(renderer).name).starts_with("opengl")) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto glGetString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* device = glGetString ? glGetString(kGlRenderer) : nullptr;
    return device && (std::strstr(device, "llvmpipe") || std::strstr(device, "softpipe"));
}

SDL_Renderer* openRenderer(SDL_Window& window) {
    // Or SDL would show what software has drawn by way of OpenGL, the whole window each time.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* best = SDL_CreateRenderer(&window, -1, 0);
    // A driver that was asked for by hint is kept even if it emulates a GPU. A null renderer is
    // returned here as well, and `ready` then reports it.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !emulatesGpu(best)) return best;
    SDL_DestroyRenderer(best);
    return SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

struct Renderer::State {
    SDL_Window* window = nullptr;
    // Declared before `sdl`, and so destroyed after it: the software renderer draws into this
    // surface until its end.
    SdlSurface memory;
    std::shared_ptr<SDL_Renderer> sdl;
    /// Software keeps its last frame; a GPU starts each one from nothing.
    bool software = (infoOf(sdl.get()).flags & SDL_RENDERER_SOFTWARE) != 0;
    // Built from `sdl`, as `software` is, so both must stay declared after it.
    Textures textures{sdl};
    Rect screen, clip;
    // The frame being built, and the one that `endFrame` last took over, each from the bottom to
    // the top.
    std::vector<Draw> collected, shown;
    // Whether the target still shows `shown`. While false, the next frame is painted whole.
    bool intact = false;

    static std::shared_ptr<SDL_Renderer> own(SDL_Renderer* renderer) {
        // A shared pointer made from null with a deleter would still call that deleter, so null
        // gets an empty one.
        return renderer ? std::shared_ptr<SDL_Renderer>(renderer, SDL_DestroyRenderer) : nullptr;
    }

    // The texture is asked for last because `of` may upload it, which is needless for a picture
    // that fails the cheaper tests.
    bool hidesAllOf(const Draw& draw, const Rect& region) {
        return draw.visible.intersected(region) == region && draw.paint.alpha >= 1 && draw.placement.upright() &&
               textures.of(draw.picture).opaque;
    }

    // Walks down from the top to the first draw that hides the whole region, then paints upwards
    // from there. If the third of five draws hides it, the lower two are skipped; if none does,
    // the region is cleared to black first.
    void repaint(const Rect& region) {
        auto first = shown.end();
        bool covered = false;
        while (first != shown.begin() && !covered) covered = hidesAllOf(*--first, region);
        if (!covered) {
            // The clip left by the last `paint` would otherwise cut the fill short.
            SDL_RenderSetClipRect(sdl.get(), nullptr);
            fill(sdl.get(), toSdl(region), {0, 0, 0, 255});
        }
        for (; first != shown.end(); ++first) {
            if (const Rect part = first->visible.intersected(region); !part.empty()) paint(*first, toSdl(part));
        }
    }

    void paint(const Draw& draw, const SDL_Rect& part) {
        const SDL_Color colour = modulation(draw.paint);
        const SDL_Rect area = toSdl(draw.area);
        const bool upright = draw.placement.upright();
        // The picture is still scaled over its whole `area`; only the clip confines it to `part`,
        // so a partial repaint meets the pixels around it.
        SDL_RenderSetClipRect(sdl.get(), &part);
        if (const auto solid = draw.picture.solidColour(); solid && upright)
            return fill(sdl.get(), part, modulated(*solid, colour));

        const int flip = flipOf(draw.placement);
        // On a screen of 1000 by 1000 the limit is 2,000,000 pixels. A larger copy would exceed
        // the whole budget of `trim` by itself, so such a picture is scaled as it is drawn.
        const bool copied = software && upright && draw.area.w * draw.area.h <= kScreensOfCopies * screen.w * screen.h;
        const SdlTexture& texture = copied ? textures.shaped(draw.picture, {area.w, area.h, flip, draw.paint.smooth})
                                           : textures.of(draw.picture);
        if (!texture.handle) return;
        // A copy already has its final size, and a picture drawn at its own size needs no filter.
        const bool smooth = draw.paint.smooth && !copied && draw.area.size() != draw.picture.size();
        SDL_SetTextureScaleMode(texture.handle, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // Blending is left out only when neither the texture nor the paint lets anything through.
        SDL_SetTextureBlendMode(texture.handle,
                                texture.opaque && colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture.handle, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture.handle, colour.a);
        if (!upright) return drawTurned(sdl.get(), texture.handle, draw.picture.size(), draw.placement, colour);
        // A copy was mirrored when it was made, so flipping it here would undo that.
        SDL_RenderCopyEx(sdl.get(), texture.handle, nullptr, &area, 0, nullptr,
                         copied ? SDL_FLIP_NONE : static_cast<SDL_RendererFlip>(flip));
    }

    void present(const std::vector<Rect>& damage) const {
        if (!software) return SDL_RenderPresent(sdl.get());
        // SDL may still hold drawing commands in a queue. They must reach the surface before it is
        // shown or read; in memory, with no window, that is all there is to do.
        SDL_RenderFlush(sdl.get());
        std::vector<SDL_Rect> areas;
        std::ranges::transform(damage, std::back_inserter(areas), toSdl);
        if (window) SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size()));
    }
};

Renderer::Renderer(SDL_Window& window)
    : state_(new State{.window = &window, .sdl = State::own(openRenderer(window))}) {}

Renderer::Renderer(Size size) {
    SdlSurface memory(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.w), static_cast<int>(size.h), 32,
                                                     SDL_PIXELFORMAT_RGB888));
    SDL_Renderer* renderer = memory ? SDL_CreateSoftwareRenderer(memory.get()) : nullptr;
    // Moving the pointer leaves the surface where it is, so the renderer made from it stays valid.
    state_.reset(new State{.memory = std::move(memory), .sdl = State::own(renderer)});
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
    state_->clip = state_->screen = {{}, size()};
}

void Renderer::clipTo(const Rect& area) {
    // Replaces the clip set before rather than narrowing it.
    state_->clip = snapped(area).intersected(state_->screen);
}

void Renderer::draw(const Picture& picture, const Matrix& placement, const Paint& paint) {
    const Rect area = snapped(placement.apply(Rect({}, picture.size())));
    const Rect visible = area.intersected(state_->clip);
    // Only a solid colour with zero alpha is dropped here; a picture that is no solid colour
    // stands in as opaque black and passes.
    const bool invisible = picture.solidColour().value_or(0xFF000000) >> 24 == 0;
    if (!visible.empty() && !invisible) state_->collected.push_back({picture, area, visible, placement, paint});
}

void Renderer::endFrame() {
    State& state = *state_;
    std::vector<Rect> damage{state.screen};
    // The comparison needs the old list, so it comes before the swap. It is skipped for the first
    // frame and after `forgetFrame`, when the whole screen counts as damaged.
    if (std::exchange(state.intact, true)) damage = damageBetween(state.shown, state.collected);
    state.shown.swap(state.collected);
    state.collected.clear();
    // An unchanged frame paints and presents nothing, and does not advance the frame count in
    // `trim`.
    if (damage.empty()) return;

    // Any difference widens to the whole screen, because a GPU does not keep the last frame.
    if (!state.software) damage = {state.screen};
    for (const Rect& region : damage) state.repaint(region);
    state.present(damage);
    // At 1280 by 720 the budget is 1,843,200 pixels. Trimming waits until painting is over, so
    // that the copies just used are marked with this frame.
    state.textures.trim(static_cast<std::size_t>(kScreensOfCopies * state.screen.w * state.screen.h));
}

const std::vector<Draw>& Renderer::lastFrame() const {
    return state_->shown;
}

Pixels Renderer::screenshot() const {
    Pixels pixels(static_cast<int>(size().w), static_cast<int>(size().h));
    SDL_RenderReadPixels(state_->sdl.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), pixels.width * 4);
    return pixels;
}

void Renderer::forgetFrame() {
    state_->intact = false;
}

void Renderer::forgetTextures() {
    state_->textures.forget();
    // Otherwise an unchanged frame would find no damage, and the lost pictures would not be drawn
    // again.
    forgetFrame();
}

}  // namespace talvero
