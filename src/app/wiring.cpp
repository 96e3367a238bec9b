/*
 * Connects the network and widget layers to the game's handlers. wireUp first registers the
 * handlers with the socket manager, then connects two signals: a closed model brings back the top
 * bar's buttons, and a dialog's command goes to runDialogCommand. The registrations stay with the
 * socket manager, while the two connections belong to the caller.
 */
#include "app/wiring.h"

#include "game/activities/exercise_handler.h"
#include "game/activities/wheel_handler.h"
#include "game/arena/ladder_handler.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/creatures/attribute_handler.h"
#include "game/creatures/other_team_view.h"
#include "game/creatures/phagocytosis_handler.h"
#include "game/guild/guild_handler.h"
#include "game/home/gift_code.h"
#include "game/home/home_handler.h"
#include "game/home/picture_view.h"
#include "game/home/task_handler.h"
#include "game/login/create_role_handler.h"
#include "game/login/login_handler.h"
#include "game/pack/compose_handler.h"
#include "game/pack/pack_handler.h"
#include "game/shop/web_shop_handler.h"
#include "game/social/chat_handler.h"
#include "game/social/friend_handler.h"
#include "game/social/mail_handler.h"
#include "game/summon/summon_handler.h"
#include "game/tower/tower_handler.h"
#include "game/world/world_handler.h"
#include "net/socket_manager.h"
#include "net/top_ui_handler.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

// The comma fold runs from left to right, so the order of the template arguments is the order of
// registration. Swapping two of them changes which handler is the family's first.
template <class... Handlers>
void serve(SocketManager& socket) {
    (socket.addHandler(Handlers::getInstance()), ...);
}

/// One line for each message family. A sub-command that nobody knows goes to the family's first handler.
void fillDispatchTable(SocketManager& socket) {
    serve<CreateRoleHandler>(socket);
    serve<LoginHandler>(socket);
    // MyHomeHandler is added before WorldHandler, so it is the one that receives this family's
    // unknown sub-commands.
    serve<MyHomeHandler, WorldHandler>(socket);
    serve<PackHandler>(socket);
    serve<AttributeHandler, PictureBookHandler>(socket);
    serve<TopUIHandler>(socket);
    serve<HuanLingHandler, WheelHandler>(socket);
    serve<TaskHandler>(socket);
    serve<PhagocytosisHandler, FragmentCompHandler>(socket);
    serve<ExerciseHandler, GiftCodeHandler>(socket);
    serve<ChatHandler>(socket);
    serve<HighLadderHandler, OpponentLineUpHandler>(socket);
    serve<WebShopHandler>(socket);
    serve<MailHandler>(socket);
    serve<TowerHandler>(socket);
    serve<FriendHandler>(socket);
    serve<sociatyHandler>(socket);
}

// The top-up command opens the recharge screen here and is not sent on; other commands go out with
// the dialog's parameters.
void runDialogCommand(int command, const std::vector<DialogParameter>& parameters) {
    if (command == dialogCommand(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_CHARGE_TOP)) return openRecharge();
    TopUIHandler::sendEmptyMessage(command, parameters);
}

}  // namespace

std::vector<Connection> wireUp() {
    fillDispatchTable(SocketManager::getInstance());

    std::vector<Connection> wires;
    wires.push_back(navigator().modelClosed.connect([] { topBar().showBtns(); }));
    wires.push_back(TopUIControl::getInstance().commanded.connect(runDialogCommand));
    return wires;
}

}  // namespace talvero
