/*
 * Paints pictures on demand and derives parts, grey copies and halos from them. Each picture has a
 * `Source` with its painter and, for a while, its pixels; a derived picture's painter calls
 * `transformed` on the source of the one it came from. That paints the source if need be, applies
 * the change and puts the source on a list shared by all pictures, which drops the oldest pixels
 * when it holds too many. The renderer's way is `takePixels`, with the result kept in `texture`.
 */
#include "platform/picture.h"

#include <deque>
#include <map>
#include <utility>

namespace talvero {
namespace {

enum VariantKind { kPart, kGrey, kHalo };

/// What a picture is painted from. Derived pictures share it, so the picture itself can own them without a cycle.
struct Source {
    Picture::Painter painter;
    Pixels painted;

    const Pixels& get() {
        // Empty data means not painted yet or let go again, and either way the painter runs.
        if (painted.data.empty() && painter) painted = painter();
        return painted;
    }
};

int whole(double value) {
    // Clamped before the cast, because converting a double that an int can't hold is undefined.
    // Negative values pass, as a region may start outside its picture.
    return static_cast<int>(std::clamp<double>(value, -kMaxPictureSide, kMaxPictureSide));
}

/// A picture that was cut once is usually cut again, so the last few stay painted; older ones are let go.
void keepPaintedForNow(const std::shared_ptr<Source>& source) {
    constexpr std::size_t kBudget = 1'500'000;  // pixels
    static std::deque<std::weak_ptr<Source>> recent;
    // Taking the source out here and appending it below moves it to the young end, and leaves only
    // live entries for the `lock` calls that follow.
    std::erase_if(recent, [&](const auto& other) { return other.expired() || other.lock() == source; });
    // Without a painter the pixels couldn't be made again, so such a source never gets on the
    // list.
    if (!source->painter) return;
    std::size_t total = source->painted.data.size();
    for (const auto& other : recent) total += other.lock()->painted.data.size();
    // With 1,000,000 new pixels and two older sources of 400,000, the total of 1,800,000 loses the
    // oldest and stops at 1,400,000. The new source stays even if it exceeds the budget alone.
    for (; total > kBudget && !recent.empty(); recent.pop_front()) {
        total -= std::exchange(recent.front().lock()->painted, {}).data.size();
    }
    recent.push_back(source);
}

Pixels transformed(const std::shared_ptr<Source>& source, const std::function<Pixels(const Pixels&)>& change) {
    Pixels result = change(source->get());
    keepPaintedForNow(source);
    return result;
}

}  // namespace

struct Picture::Data {
    Size size;
    std::shared_ptr<Source> source;
    std::unique_ptr<Texture> texture;
    std::map<Variant, Picture> variants;
};

Picture::Picture(Size size, Painter painter, Pixels painted) : data_(std::make_shared<Data>()) {
    data_->size = {std::max(0, whole(size.w)), std::max(0, whole(size.h))};
    data_->source = std::make_shared<Source>(Source{std::move(painter), std::move(painted)});
}

Picture::Picture(Pixels pixels) : Picture({pixels.width, pixels.height}, nullptr) {
    // Moved only here, after the delegated constructor has read the width and height.
    data_->source->painted = std::move(pixels);
}

Picture Picture::solid(std::uint32_t argb) {
    return Picture(Pixels(1, 1, argb));
}

Size Picture::size() const {
    return data_ ? data_->size : Size{};
}

Picture Picture::derived(const Variant& variant, Size size, std::function<Pixels(const Pixels&)> change) const {
    if (!data_) return {};
    // A bar that is cut at every length would otherwise keep them all.
    constexpr std::size_t kMostVariants = 64;
    if (data_->variants.size() >= kMostVariants && !data_->variants.contains(variant)) {
        // Only variants that nothing but this map holds are dropped. Those in use elsewhere stay,
        // so the map can grow past the bound.
        std::erase_if(data_->variants, [](const auto& entry) { return entry.second.data_.use_count() == 1; });
    }
    Picture& result = data_->variants[variant];
    if (!result) {
        result =
            Picture(size, [source = data_->source, change = std::move(change)] { return transformed(source, change); });
    }
    return result;
}

Picture Picture::part(const Rect& region) const {
    if (region == Rect({}, size())) return *this;
    const int x = whole(region.x), y = whole(region.y), w = whole(region.w), h = whole(region.h);
    return derived({kPart, x, y, w, h}, {w, h}, [=](const Pixels& pixels) { return pixels.cut(x, y, w, h); });
}

Picture Picture::leftHalf() const {
    // Halves are rounded down: a width of 5 gives columns 0 and 1 here, 2 and 3 in `rightHalf`,
    // and the last column is in neither.
    return part({0, 0, whole(width()) / 2, height()});
}

Picture Picture::rightHalf() const {
    return part({whole(width()) / 2, 0, whole(width()) / 2, height()});
}

Picture Picture::grey() const {
    return derived({kGrey}, size(), greyscale);
}

Picture Picture::halo(int radius, int strength) const {
    return derived({kHalo, radius, strength}, {width() + 2 * radius, height() + 2 * radius},
                   [=](const Pixels& pixels) { return talvero::halo(pixels, radius, strength); });
}

Pixels Picture::pixels() const {
    return data_ ? transformed(data_->source, std::identity()) : Pixels();
}

std::optional<std::uint32_t> Picture::solidColour() const {
    // Tested first, so that no larger picture is painted just to answer this.
    if (size() != Size{1, 1}) return std::nullopt;
    return data_->source->get().at(0, 0);
}

Pixels Picture::takePixels() const {
    // Needs a picture that isn't null, as does `texture`.
    Source& source = *data_->source;
    source.get();
    // Pixels that can be painted again are given away to free the memory; others are copied, since
    // they are the only ones.
    return source.painter ? std::exchange(source.painted, {}) : source.painted;
}

std::unique_ptr<Texture>& Picture::texture() const {
    return data_->texture;
}

}  // namespace talvero
