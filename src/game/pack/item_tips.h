#pragma once

#include "protocol/pack.h"
#include "widgets/screen.h"

namespace talvero {

/// The detail window of an antique or a book, with "吞噬" and the lock.
namespace AnceintTip {
void init(const ItemRecord& item);
/// Opens the devour screen with this item as the devourer.
void openSwallowView(int gameID);
}  // namespace AnceintTip

/// The detail window of a prop, with "使用" when it can be used.
namespace PropTip {
void init(const ItemRecord& prop);
}

/// Asks how many of a prop to use at once.
class OpensTip : public Popup, public Singleton<OpensTip> {
public:
    void init(const ItemRecord& prop);

private:
    void build(Scope& ui) override;

    ItemRecord prop_;
};

}  // namespace talvero
