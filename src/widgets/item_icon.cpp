/*
 * Stacks the layers of a tile: base frame, face, fragment overlay and quality frame, with badges
 * on top as they are switched on. The face is added empty and gets its picture when the load ends,
 * so a late arrival still lies under the frames.
 */
#include "widgets/item_icon.h"

#include <fmt/format.h>

#include "core/frames.h"
#include "core/util.h"

namespace talvero {
namespace {

constexpr Rect kFace{3, 3, 100, 100};
constexpr Size kPortrait{150, 150};

}  // namespace

ItemIcon::ItemIcon(int imageID, int quality, Kind kind)
    : res_url(kind == Kind::Item ? fmt::format("icon/{}.jpg", imageID) : roleUrl(imageID)) {
    setMouseEnable(true, false);
    setSize(kSize);
    add<GBitmap>(Frames::getItemFrame0());
    GBitmap& face = add<GBitmap>().covering(kFace);
    // A negative number is how messages say that there is no picture.
    if (imageID >= 0) {
        load(res_url, [&face](const LoadFile& file) {
            // A file with frames shows a 150 by 150 cut at its first frame's offset, scaled to the
            // face.
            face.setPicture(file.frames ? file.picture.part({file.frames->bitmapdataSet.front().offsetClip, kPortrait})
                                        : file.picture);
        });
    }
    if (kind == Kind::Fragment) add<GBitmap>(Frames::getitemFrame1()).at(kFace.origin());
    // Qualities of 0 and below all ask for frame -1, quality 1 for frame 0.
    add<GBitmap>(Frames::getQualityFrame(std::max(quality, 0) - 1)).at(kFace.origin());
}

ItemIcon::Kind ItemIcon::kindOf(int code) {
    return Util::isPetCard(code) ? Kind::Creature : Util::isPetFragment(code) ? Kind::Fragment : Kind::Item;
}

ItemIcon& ItemIcon::setBadge(Ref<GBitmap>& badge, bool on, std::string_view picture, Point position) {
    if (!on) remove(badge.get());
    // Switching on twice adds no second badge. Nothing here resets `badge`, so switching on again
    // after off relies on the `Ref` being empty once its sprite is removed.
    if (on && !badge) badge = add<GBitmap>().load(iconUrl(picture)).at(position);
    return *this;
}

}  // namespace talvero
