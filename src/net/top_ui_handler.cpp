/*
 * Shows the server's prompts as dialogs and sends the command of a dialog's button back. Three
 * record layouts are registered in the constructor, and all of them end in show(), which reads
 * only the fields they share.
 */
#include "net/top_ui_handler.h"

#include "widgets/top_ui.h"

namespace talvero {
namespace {

using namespace CommandConfig;

void show(const ServerPromptRecord& record) {
    // The server names no picture, so the tile of its item dialog stays empty.
    const ItemIconRecord emptyTile{.imageID = -1};
    showDialog({.title = record.title,
                .desp = record.desp,
                .leftBtnText = record.leftBtnText,
                .rightBtnText = record.rightBtnText,
                .image = record.type == TopUI::TYPE2 ? std::optional(emptyTile) : std::nullopt,
                .leftCommon = record.leftCommon,
                .rightCommon = record.rightCommon,
                .param = record.param});
}

}  // namespace

TopUIHandler::TopUIHandler() : MessageHanlder(TYPE_TOP) {
    onReply(REMOVE_WAIT_PANEL);
    onPush<PlainPromptRecord>(CMD_UISYSTEM, show);
    onReply<TwoNumberPromptRecord>(CMD_UISYSTEM_TWO_PARA, show);
    onReply<TextPromptRecord>(CMD_UISYSTEM_ONE_LONG, show);
}

void TopUIHandler::sendEmptyMessage(int command, const std::vector<DialogParameter>& params) {
    // The upper 16 bits of a command are its message type, so 0x00050003 goes out as type 5.
    sendMessage(command >> 16, dialogCommandBody(command, params));
}

}  // namespace talvero
