/*
 * Posts forms to the account service and hands each readable reply to the receive overload for its
 * type. A server list leads to the server selection, an order number leads to the channel's
 * payment, and a charge reply becomes a prompt.
 */
#include "game/login/account_service.h"

#include "game/common/top_bar.h"
#include "game/login/channel_adapter.h"
#include "game/login/login_view.h"
#include "game/login/select_server_view.h"
#include "net/wait_overlay.h"
#include "platform/platform.h"
#include "widgets/prompts.h"

namespace talvero {

void HttpManager::sendMessage(const FormFields& fields) {
    SendNetLoadingUI::getInstance().show();
    // Finished connections are dropped here, before a new one is added, so the vector doesn't grow
    // with every request.
    std::erase_if(transfers_, [](const Connection& transfer) { return !transfer.active(); });
    transfers_.push_back(platform().http.post(LoginUIView::loginUrl(), fields, [this](const HttpResponse& response) {
        const auto reply = response.ok() ? readAccountReply(response.body) : std::nullopt;
        if (!reply) return;
        std::visit([this](const auto& record) { this->receive(record); }, *reply);
        SendNetLoadingUI::getInstance().hide();
    }));
}

void HttpManager::sendReChargeMoney(int zhi) {
    // Kept until the order reply arrives, because that reply is used only for its order number.
    zhi_ = zhi;
    sendMessage({{"cmdType", "orderID"}, {"serverid", SelectServerUIView::getInstance().getServerID()}});
}

void HttpManager::receive(ServerListRecord record) {
    LoginUIView& loginView = LoginUIView::getInstance();
    if (loginView.isLogined) return;  // the answer to a second attempt, which the first has overtaken
    // The selection screen indexes into this list when it is built, so an empty one must not reach
    // it.
    if (record.servers.empty()) return prompt("登陆验证失败，请重新登陆");
    loginView.userID = record.userID;
    SelectServerUIView& selection = SelectServerUIView::getInstance();
    selection.data = std::move(record);
    navigator().setCurrentView(selection);
}

void HttpManager::receive(const OrderReply& reply) const {
    if (reply.orderID.empty()) return prompt("获取失败，请重新获取");
    // Integer division drops any remainder: 60 gives 6 yuan, and 65 gives 6 as well.
    const int wholeYuan = zhi_ / 10;
    KeloPlatformCore::getInstance().enterRechargeCenter(wholeYuan, LoginUIView::getInstance().userID, player().name,
                                                        std::to_string(player().expLevel), reply.orderID);
}

void HttpManager::receive(const ChargeReply& reply) {
    if (reply.chargeCode == 0) prompt("充值成功");
    if (reply.chargeCode == 1) prompt("充值失败");
    if (reply.chargeCode == 2) prompt("充值未到账");
}

}  // namespace talvero
