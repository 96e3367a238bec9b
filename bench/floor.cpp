/*
 * Turns the draws of each tick into ready SDL calls and plays them back on an in-memory surface.
 * `record` appends one list per frame; on the way `callFor` picks texture, blending and turn, and
 * `upload` makes a texture the first time a picture is seen. `replay` takes the index of a
 * recorded frame and does no lookups of pictures.
 */
#include "floor.h"

#include <numbers>

namespace talvero::bench {

// The surface is declared before the renderer that draws on it, so it is made first and freed
// last.
Floor::Floor(Size size)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.w), static_cast<int>(size.h), 32,
                                              SDL_PIXELFORMAT_RGB888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}

// The reference points into `uploads_`, so a later upload may move what it refers to.
const Floor::Upload& Floor::upload(const Picture& picture) {
    if (const auto known = std::ranges::find(uploads_, picture, &Upload::picture); known != uploads_.end())
        return *known;
    const Pixels pixels = picture.pixels();
    const bool opaque = pixels.opaque();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_.get(), opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STREAMING, pixels.width, pixels.height);
    SDL_UpdateTexture(texture, nullptr, pixels.data.data(), pixels.width * 4);
    return uploads_.emplace_back(Upload{picture, texture, opaque});
}

Floor::Call Floor::callFor(const Draw& draw) {
    const Matrix& m = draw.placement;
    Call call{.area = toSdl(draw.area), .clip = toSdl(draw.visible), .colour = modulation(draw.paint)};
    const Upload& uploaded = upload(draw.picture);
    // Blending can be skipped only if the picture hides all beneath it: no alpha of its own, none
    // from the paint, and no turn.
    if (uploaded.opaque && call.colour.a == 255 && m.upright()) call.blend = SDL_BLENDMODE_NONE;
    if (const auto solid = draw.picture.solidColour(); solid && m.upright()) {
        call.colour = modulated(*solid, call.colour);
        return call;
    }
    call.texture = uploaded.texture;
    if (draw.paint.smooth && draw.area.size() != draw.picture.size()) call.scale = SDL_ScaleModeLinear;
    if (m.upright()) {
        call.flip = flipOf(m);
        return call;
    }
    // The lengths of the matrix's columns give the size before turning: with a = 0, b = 2, c = -2,
    // d = 0, a 10 × 6 picture becomes 20 × 12 at 90 degrees.
    const Size size{draw.picture.width() * std::hypot(m.a, m.b), draw.picture.height() * std::hypot(m.c, m.d)};
    call.area = toSdl({draw.area.centre() - size.centre(), size});
    call.degrees = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
    // A negative determinant means a mirrored picture. The angle comes from the x axis, so the
    // mirroring has to fall on y.
    if (m.a * m.d < m.b * m.c) call.flip = SDL_FLIP_VERTICAL;
    return call;
}

void Floor::record(const std::vector<Draw>& draws) {
    std::vector<Call>& calls = frames_.emplace_back();
    for (const Draw& draw : draws) calls.push_back(callFor(draw));
}

void Floor::replay(std::size_t frame) const {
    SDL_Renderer* renderer = renderer_.get();
    for (const Call& call : frames_[frame]) {
        const auto [r, g, b, a] = call.colour;
        SDL_RenderSetClipRect(renderer, &call.clip);
        if (!call.texture) {
            SDL_SetRenderDrawBlendMode(renderer, call.blend);
            SDL_SetRenderDrawColor(renderer, r, g, b, a);
            SDL_RenderFillRect(renderer, &call.area);
            continue;
        }
        // Calls may share a texture, and SDL keeps these settings on it, so each call sets them
        // all anew.
        SDL_SetTextureScaleMode(call.texture, call.scale);
        SDL_SetTextureBlendMode(call.texture, call.blend);
        SDL_SetTextureColorMod(call.texture, r, g, b);
        SDL_SetTextureAlphaMod(call.texture, a);
        SDL_RenderCopyEx(renderer, call.texture, nullptr, &call.area, call.degrees, nullptr,
                         static_cast<SDL_RendererFlip>(call.flip));
    }
    // SDL may queue calls until it presents; without this their cost could escape the measurement.
    SDL_RenderPresent(renderer);
}

}  // namespace talvero::bench
