/*
 * Lets the player choose a server and takes them from the enter button to the login message. enter
 * runs the update check, which calls connectServer or failEntering; a connected socket leads to
 * logIn. The flag entering_ blocks a second attempt or a change of server until endEntering clears
 * it.
 */
#include "game/login/select_server_view.h"

#include "core/app_config.h"
#include "core/load_manager.h"
#include "game/login/client_update.h"
#include "game/login/login_handler.h"
#include "game/login/login_view.h"
#include "net/socket_manager.h"
#include "net/wait_overlay.h"
#include "platform/platform.h"
#include "widgets/prompts.h"
#include "widgets/row_list.h"

namespace talvero {
namespace {

constexpr std::string_view kLastServerFile = "txt/cookies.cok";
/// The list's frame is wider than its rows and holds the scroll bar on its right: this puts the rows in its middle.
constexpr double kRowX = 19;

GSimpleButton& serverButton(Scope& ui, const ServerEntry& server) {
    GSimpleButton& button = ui.button(server.name, "76.png");
    button.text.fitted(226);
    return button;
}

}  // namespace

SelectServerUIView::SelectServerUIView() {
    SendNetLoadingUI& overlay = SendNetLoadingUI::getInstance();
    // Asks for an existing instance, so the overlay's question never creates this screen.
    overlay.screenConnectsItself = [] { return existing() && existing()->isBuilt(); };
    // Lives as long as the object, so a connection restored later in the game also logs in again.
    onReconnected_ = overlay.reconnected.connect([this] { logIn(); });
}

void SelectServerUIView::entered() {
    LoginUIView::getInstance().isLogined = true;
    entering_ = false;
    const DeviceExtension& extension = *platform().extension;
    if (extension.isSupported()) AppConfig::getInstance().APP_IMEI = extension.deviceIdentifier();

    lastServerID = LoadManager::readText(kLastServerFile);
    const auto last = std::ranges::find(data.servers, lastServerID, &ServerEntry::id);
    // An unknown or missing id leaves the selection as it was.
    if (!lastServerID.empty() && last != data.servers.end()) curSelectIndex = last - data.servers.begin();
}

void SelectServerUIView::build(Scope& ui) {
    ui.iconButton("19.png").at({179, 697}).onTap([this] { enter(); });
    ui.picture("ui/login/icon0.png");
    // The list is never empty here, as the account service refuses an empty one.
    chosenBtn_ = serverButton(ui, data.servers[curSelectIndex]).at({195, 610}).onTap([this, &ui] {
        // A second tap on the button closes the open list.
        if (list_) return ui.remove(list_.get());
        buildList(ui.group());
    });
}

void SelectServerUIView::buildList(Scope& ui) {
    list_ = ui;
    ui.picture("ui/login/icon15.png").at({170, 187});
    ui.rows({194, 208, 296, 344}, 60).showRows(data.servers.size(), [this](Scope& row, std::size_t index) {
        serverButton(row, data.servers[index]).at({kRowX, 0}).onTap([this, index] { choose(index); });
    });
}

void SelectServerUIView::choose(std::size_t index) {
    // A change now would show a different server from the one being entered.
    if (entering_) return;
    curSelectIndex = index;
    chosenBtn_->setButtonText(data.servers[index].name);
    container().remove(list_.get());
}

void SelectServerUIView::enter() {
    if (entering_) return;
    entering_ = true;
    // Reconnecting uses this entry too, whatever is selected afterwards.
    server_ = data.servers[curSelectIndex];
    // The file is written only when the server differs from the remembered one.
    if (server_.id != lastServerID) {
        lastServerID = server_.id;
        LoadManager::writeText(lastServerID, kLastServerFile);
    }
    CheckUpdateForPhone::getInstance().checkUpdate();
}

void SelectServerUIView::connectServer() {
    SocketManager& socket = SocketManager::getInstance();
    // Both handlers are in place before the socket starts, so an immediate result is not missed.
    onConnected_ = socket.connected.connect([this] { logIn(); });
    onFailed_ = socket.failed.connect([this] { failEntering("连接服务器失败，请重试"); });
    socket.initSocket(server_.ip, server_.port);
}

void SelectServerUIView::failEntering(std::string reason) {
    // Clears the flag before the message, so the enter button works again.
    endEntering();
    prompt(std::move(reason));
}

void SelectServerUIView::endEntering() {
    entering_ = false;
    // Without the cancelling, a later event of the socket would log in twice or report a failed
    // entry during play.
    onConnected_.cancel();
    onFailed_.cancel();
}

void SelectServerUIView::logIn() {
    // From here on the wait overlay guards the screen; should the server never answer, the player can enter again.
    endEntering();
    LoginHandler::getInstance().sendLoginMess(LoginUIView::getInstance().userID, server_.id, data.sign,
                                              data.platformId);
}

}  // namespace talvero
