#pragma once

#include <vector>

#include "core/singleton.h"
#include "widgets/screen.h"
#include "widgets/scroll_controller.h"

namespace talvero {

/// A topic's title bar, which unfolds into its page: a prepared picture of any height.
class GongLueElement : public Scope {
public:
    /// `tapped` is called for taps on the title bar, once the page has arrived.
    GongLueElement(int index, std::string_view title, Action tapped);

    bool isOpen() const { return page_.visible(); }
    void setOpen(bool open);
    double getHight() const { return isOpen() ? infoH : 64; }

private:
    Scope& page_ = group().at({7, 52}).shown(false);
    Ref<GBitmap> mark_;
    double infoH = 0;
};

/// The strategy guide: fixed topics, of which one at a time is open.
class GongLueView : public Screen, public Singleton<GongLueView> {
    void build(Scope& ui) override;
    void toggle(std::size_t topic);
    void updataScrollHight();

    Ref<ScrollController> scrollController;
    std::vector<Ref<GongLueElement>> rows_;
};

}  // namespace talvero
