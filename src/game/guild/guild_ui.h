#pragma once

// What the guild's screens and dialogs share.

#include "widgets/screen.h"

namespace talvero {

/// "01 : 05 : 09". A negative time counts as 0.
std::string guildClock(int seconds);

/// One text, in which only the colour sets the caption off from its value.
GTextField& captioned(Scope& ui, std::string_view caption, std::string_view value, const TextFormat& format = F9);

class GuildScreen : public Screen {
protected:
    /// The title panel of a screen below the guild's first one, with its close and back buttons.
    static void subPanel(Scope& ui, std::string_view title);

private:
    void entered() final;
};

/// A dialog about one record. While it is open it keeps that record, and whatever the player has typed or ticked.
template <class Record>
class GuildTip : public Popup {
public:
    void show(Record record) {
        if (isOpen()) return;
        data = std::move(record);
        open();
    }

protected:
    explicit GuildTip(Backdrop backdrop = Backdrop::Dimmed) : Popup(LAYER_TOP, backdrop) {}

    Record data;
};

}  // namespace talvero
