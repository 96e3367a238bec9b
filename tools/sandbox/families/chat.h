#pragma once

#include "sandbox/session.h"

namespace talvero::sandbox {

constexpr int kWorldChannel = 1, kGuildChannel = 2;

struct ChatState {
    /// When one of the others next says something.
    int nextRemark = 90;
    std::size_t remarks = 0;
    bool visited = false;
};

void say(Session& session, int channel, const Player& speaker, std::string_view text);

}  // namespace talvero::sandbox
