/*
 * Takes chat traffic from the server to the view, and the player's lines to the server. Horn
 * counts and lines go to ChatView, while the pushed texts bypass it for the announcement bar and
 * the floating prompt.
 */
#include "game/social/chat_handler.h"

#include "game/social/chat_view.h"
#include "widgets/prompts.h"

namespace talvero {

using namespace CommandConfig;

ChatHandler::ChatHandler() : MessageHanlder(TYPE_CHAT) {
    onReply<I32Record>(CMD_VIEW_CHAT, [](I32Record horns) { ChatView::getInstance().receiveLabaCount(horns.value); });
    onReply<ChatLineRecord>(CMD_CHAT,
                            [](ChatLineRecord line) { ChatView::getInstance().receiveInfo(std::move(line)); });
    onPush<UtfRecord>(CMD_ANOUNCEMENT,
                      [](UtfRecord text) { SystemAnouncement::getInstance().addOneMessage(std::move(text.value)); });
    onPush<UtfRecord>(CMD_CENTERINFO, [](UtfRecord text) { prompt(std::move(text.value)); });
}

void ChatHandler::sendLaBaCount() const {
    sendMessage(request(CMD_VIEW_CHAT));
}

void ChatHandler::sendChatMessage(ChatChannel channel, std::string_view text) const {
    // ChatView uses the channel as an index from 0, while the message counts from 1: channel 0
    // goes out as 1.
    sendMessage(request(CMD_CHAT).putI8(channel + 1).putUtf(text));
}

}  // namespace talvero
