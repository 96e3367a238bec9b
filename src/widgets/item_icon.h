#pragma once

#include "core/sprite.h"
#include "protocol/item_icon_record.h"

namespace talvero {

/// The square tile of anything that the player owns, gets, buys or sees.
class ItemIcon : public Fluent<ItemIcon, GSprite> {
public:
    enum class Kind { Item, Creature, Fragment };
    static constexpr Size kSize{106, 106};

    ItemIcon(int imageID, int quality, Kind kind = Kind::Item);
    explicit ItemIcon(const ItemIconRecord& record)
        : ItemIcon(record.imageID, record.quality, record.isPetIcon ? Kind::Creature : kindOf(record.code)) {}

    static Kind kindOf(int code);

    ItemIcon& setInTeamLable(bool on) { return setBadge(inTeam_, on, "46.png", {-6, -6}); }
    ItemIcon& setEquLable(bool on) { return setBadge(equipped_, on, "47.png", {-6, -6}); }
    ItemIcon& setInLockLable(bool on) { return setBadge(locked_, on, "14.png", {76, 62}); }

    /// The path of the picture that it shows.
    const std::string res_url;

private:
    ItemIcon& setBadge(Ref<GBitmap>& badge, bool on, std::string_view picture, Point position);

    Ref<GBitmap> inTeam_, equipped_, locked_;
};

}  // namespace talvero
