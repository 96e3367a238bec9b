/*
 * Lets the player type a gift code and sends it to the server. The dialog passes the text to the
 * handler and closes at once, without waiting for the reply.
 */
#include "game/home/gift_code.h"

#include "protocol/command_config.h"
#include "widgets/input_field.h"

namespace talvero {

using namespace CommandConfig;

constexpr std::size_t kMaxCodeLength = 23;

// Every message of this family hides the wait overlay, whichever of its handlers gets it.
GiftCodeHandler::GiftCodeHandler() : MessageHanlder(TYPE_ACTION, Overlay::Hide) {
    // No record or action is given, as the overlay setting above already does all that this reply
    // needs.
    onReply(CMD_ACTION_GET_CODE);
}

void GiftCodeHandler::SendLiPinMa(const std::string& code) {
    sendMessage(request(CMD_ACTION_GET_CODE).putUtf(code));
}

void LingQuLiPinMa::build(Scope& ui) {
    ui.frame({540, 350});
    ui.label("领取礼品码", F7).centredAt({270, 60});
    ui.icon("235.png").at({50, 120});
    InputField& code = ui.add<InputField>(Size{420, 60}, F9, "请输入礼品码", TextAlign::Centre)
                           .limitedTo(kMaxCodeLength)
                           .at({60, 144});
    ui.button("关闭", "39.png").at({110, 256}).onTap([this] { close(); });
    ui.button("领取", "39.png").at({333, 256}).onTap([this, &code] {
        // The code is read before `close()`, since the field is part of the content being closed.
        GiftCodeHandler::getInstance().SendLiPinMa(code.value());
        close();
    });
}

}  // namespace talvero
