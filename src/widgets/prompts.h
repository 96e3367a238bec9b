#pragma once

#include <deque>

#include "widgets/scope.h"

namespace talvero {

/// A line of white text on a dark pill, in the lower middle of the screen.
class PromptPill : public Scope {
public:
    explicit PromptPill(std::string_view text);
};

/// Floating one-line messages, which rise and fade one after the other.
class SystemPrompt : public Singleton<SystemPrompt> {
public:
    SystemPrompt();
    void addOneMessage(std::string text);

private:
    void showNext();

    Pooled<Scope> shown_ = CorePool::getInstanceFromPool<Scope>();
    std::deque<std::string> queue_;
    Connection pace_;
};

inline void prompt(std::string text) {
    SystemPrompt::getInstance().addOneMessage(std::move(text));
}

/// Scrolls the server's announcements through the top bar's strip, right to left.
class SystemAnouncement : public Singleton<SystemAnouncement> {
public:
    void addOneMessage(std::string text);
    /// The top bar hands over its line once it is built.
    void attach(GTextField& line) { line_ = line; }

private:
    void startNext();

    Ref<GTextField> line_;
    std::deque<std::string> queue_;
    Connection scrolling_;
};

}  // namespace talvero
