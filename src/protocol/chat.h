#pragma once

#include <string>

#include "protocol/bytes_array.h"

namespace talvero {

/// The world and the guild, numbered as the chat screen's tabs. On the wire they count from 1.
enum ChatChannel { TYPE_QUANFU, TYPE_LIANMENG };

struct ChatLineRecord {
    ChatChannel channel = TYPE_QUANFU;
    std::string name;
    int vipLevel = 0;
    std::string text;

    static ChatLineRecord read(GBytesArray& in);
};

}  // namespace talvero
