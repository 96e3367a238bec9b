#pragma once

#include "protocol/player.h"
#include "widgets/screen.h"

namespace talvero {

/// Story dialogue over the current screen, turned page by page with a tap anywhere.
class TalkUI : public Popup, public Singleton<TalkUI> {
public:
    TalkUI() : Popup(LAYER_TOP, Backdrop::None) {}

    /// `jumpBackCall` gets the record's NPC id after the last page, or at once when there are no pages.
    void show(TalkRecord record, std::function<void(int npcID)> jumpBackCall);

private:
    void build(Scope& ui) override;
    void turnPage();

    TalkRecord data;
    std::function<void(int)> jumpBackCall_;
    std::size_t pageIndex = 0;
};

}  // namespace talvero
