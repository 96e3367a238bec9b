#pragma once

#include <deque>

#include "widgets/scope.h"

namespace talvero {

/// The ticker: chat lines that arrive while the chat screen is closed pass through a strip, one at a time.
class ScreenChatView : public Singleton<ScreenChatView> {
public:
    /// `sender` ends with its colon; the text is cut to what fits beside it.
    void receiveInfo(std::string_view sender, std::string_view text);
    /// The player has flipped the chat switch. The waiting lines stay either way.
    void updateOption();

private:
    void showNext();
    void pause();
    void hide();

    std::deque<std::string> queue_;
    /// Built for the first line, and shown only while a line shows.
    Pooled<Scope> strip_;
    Ref<GTextField> line_;
    /// Runs while a line shows and through the gap after it.
    Connection timer_;
};

}  // namespace talvero
