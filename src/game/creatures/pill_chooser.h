#pragma once

#include "protocol/refine.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

struct PillKind {
    DevourPill type;
    /// The prop in the pack; 0 for going without.
    int code;
    int imageID;
    int quality;
    /// Its line in the chooser, and on the devour screen.
    std::string_view offer, inUse;
};

const PillKind& pillKind(DevourPill type);
/// The pill that a prop is, if it is one.
std::optional<DevourPill> pillOfCode(int code);
/// Going without a pill is always possible.
bool isAvailable(DevourPill type);
/// The strongest that the pack holds.
DevourPill bestPill();

/// The pill chooser. For a pill that the pack lacks it offers the way to the shop.
class PhagocytosisTip : public Popup, public Singleton<PhagocytosisTip> {
public:
    void init(std::function<void(DevourPill)> chosen);

private:
    void build(Scope& ui) override;
    void buildRow(Scope& row, const PillKind& pill);

    std::function<void(DevourPill)> chosen_;
    Ticks<DevourPill> ticks_{Ticks<DevourPill>::Radio};
};

}  // namespace talvero
