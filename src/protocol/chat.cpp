#include "protocol/chat.h"

namespace talvero {

ChatLineRecord ChatLineRecord::read(GBytesArray& in) {
    const ChatChannel channel = in.i8() == 1 ? TYPE_QUANFU : TYPE_LIANMENG;
    in.utf();  // a text that means nothing to the client
    return {.channel = channel, .name = in.utf(), .vipLevel = in.i32(), .text = in.utf()};
}

}  // namespace talvero
