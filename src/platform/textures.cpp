/*
 * Uploads pictures as SDL textures and keeps stretched or mirrored copies of them for software
 * drawing. `of` finds or makes the plain texture, `shaped` files its copies under that texture's
 * serial, and `trim` closes the frame by dropping old copies. A picture that is uploaded again
 * gets a new serial, so copies of its former texture are no longer found and age out.
 */
#include "platform/textures.h"

namespace talvero {
namespace {

// One count for all renderers. The first serial is 1, so while `lastLostSerial_` is 0 no texture
// counts as lost.
std::uint64_t lastSerial = 0;

std::size_t pixelsIn(const Shape& shape) {
    return static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height);
}

void copyOver(SDL_Renderer* renderer, SDL_Texture* source, SDL_Texture* target, int flip, bool smooth) {
    if (!source || !target || SDL_SetRenderTarget(renderer, target) != 0) return;
    SDL_SetTextureScaleMode(source, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    // Drawing may have left a tint and alpha on the source. The copy must hold the plain colours,
    // as its own paint is applied when it is drawn.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopyEx(renderer, source, nullptr, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(renderer, nullptr);
}

}  // namespace

SdlTexture::SdlTexture(const std::shared_ptr<SDL_Renderer>& renderer, SDL_TextureAccess access, int width, int height,
                       bool isOpaque)
    : handle(SDL_CreateTexture(renderer.get(), isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, access,
                               width, height)),
      opaque(isOpaque),
      serial(++lastSerial),
      owner(renderer) {}

SdlTexture::~SdlTexture() {
    // A renderer takes its textures with it.
    if (handle && !owner.expired()) SDL_DestroyTexture(handle);
}

const SdlTexture& Textures::of(const Picture& picture) {
    std::unique_ptr<Texture>& slot = picture.texture();
    const auto* kept = static_cast<const SdlTexture*>(slot.get());
    // A kept texture serves only if it was made after the last `forget` and by this very renderer.
    if (kept && kept->serial > lastLostSerial_ && kept->owner.lock() == renderer_) return *kept;

    const Pixels pixels = picture.takePixels();
    auto fresh = std::make_unique<SdlTexture>(renderer_, SDL_TEXTUREACCESS_STREAMING, pixels.width, pixels.height,
                                              pixels.opaque());
    if (fresh->handle) SDL_UpdateTexture(fresh->handle, nullptr, pixels.data.data(), pixels.width * 4);
    // Stored even when the device refused it, so the upload is not tried again at each draw.
    slot = std::move(fresh);
    return static_cast<const SdlTexture&>(*slot);
}

const SdlTexture& Textures::shaped(const Picture& picture, const Shape& shape) {
    const SdlTexture& plain = of(picture);
    // `smooth` stays false here, so that smooth and plain requests share one mirrored copy.
    const Shape unstretched{static_cast<int>(picture.width()), static_cast<int>(picture.height()), shape.flip};
    const bool stretched = shape.width != unstretched.width || shape.height != unstretched.height;
    if (!stretched && shape.flip == SDL_FLIP_NONE) return plain;

    // This reference is held across the nested call to `shaped`, which may add an entry; a map
    // leaves references to its other entries valid.
    Copy& copy = copies_[{plain.serial, stretched ? shape : unstretched}];
    copy.lastFrame = frame_;
    if (copy.texture) return *copy.texture;

    // Mirroring is the slower step, so a figure that changes its size is mirrored once and stretched from that.
    const SdlTexture& source = stretched ? shaped(picture, unstretched) : plain;
    copy.texture =
        std::make_unique<SdlTexture>(renderer_, SDL_TEXTUREACCESS_TARGET, shape.width, shape.height, plain.opaque);
    copyOver(renderer_.get(), source.handle, copy.texture->handle, stretched ? SDL_FLIP_NONE : shape.flip,
             stretched && shape.smooth);
    copiedPixels_ += pixelsIn(shape);
    return *copy.texture;
}

void Textures::trim(std::size_t budget) {
    while (copiedPixels_ > budget) {
        const auto oldest =
            std::ranges::min_element(copies_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the oldest copy was used in this frame, all were, and they stay although over
        // budget. With a budget of 100, copies of 60 from frame 3 and 50 from the current frame 5
        // shrink to the 50.
        if (oldest->second.lastFrame == frame_) break;
        copiedPixels_ -= pixelsIn(oldest->first.second);
        copies_.erase(oldest);
    }
    ++frame_;
}

void Textures::forget() {
    // Frees nothing now: it marks every serial so far as lost, and `of` replaces each texture when
    // it is next asked for.
    lastLostSerial_ = lastSerial;
}

}  // namespace talvero
