#pragma once

#include <deque>

#include "protocol/chat.h"
#include "widgets/screen.h"
#include "widgets/scroll_controller.h"

namespace talvero {

/// The world and guild chat. It keeps the lines and the cool-down while it is closed.
class ChatView : public Screen, public Singleton<ChatView> {
public:
    /// The tab to open on; without this, the world.
    void setTab(ChatChannel tab) { curTabIndex = tab; }
    void receiveLabaCount(int count);
    void receiveInfo(ChatLineRecord line);
    /// Sends a line on the channel shown, and starts the cool-down.
    void speak(std::string_view text);

private:
    void entered() override;
    void build(Scope& ui) override;
    void left() override { curTabIndex = TYPE_QUANFU; }
    void showPage();
    void showLines(bool toNewest);
    void showControls();
    void compose() const;
    void setBackTime(int seconds);

    std::array<std::deque<ChatLineRecord>, 2> lines_;
    ChatChannel curTabIndex = TYPE_QUANFU;
    /// Horns, of which the world channel takes one a line.
    int labaCount = 0;
    int secondsLeft_ = 0;
    Connection coolDown_;

    Ref<ScrollController> area_;
    Ref<GTextField> text_;
    Ref<Scope> controls_;
};

}  // namespace talvero
