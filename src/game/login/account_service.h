#pragma once

#include "core/singleton.h"
#include "platform/http.h"
#include "protocol/account.h"

namespace talvero {

/// The account service: turns a channel session into a user id and a server list, and issues and confirms orders.
/// A request that gets no usable reply leaves the wait overlay to its time-out.
class HttpManager : public Singleton<HttpManager> {
public:
    void sendMessage(const FormFields& fields);
    /// Asks for an order number and then has the channel collect the money. `zhi` is in tenths of a yuan.
    void sendReChargeMoney(int zhi);

private:
    void receive(ServerListRecord record);
    void receive(const OrderReply& reply) const;
    static void receive(const ChargeReply& reply);

    /// Requests may overlap: a payment's confirmation must not be lost to the next order.
    std::vector<Connection> transfers_;
    int zhi_ = 0;
};

}  // namespace talvero
