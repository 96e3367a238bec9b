#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/timers.h"

namespace talvero {

/// How the game is registered with the distribution channel.
struct ChannelIds {
    int gameId = 0;
    int developerId = 0;
    int serverId = 0;
    /// Where the channel tells the servers what an order was paid with; empty when it has its own way.
    std::string notifyUrl;
};

struct ChannelPayment {
    /// In yuan.
    double amount = 0;
    int serverId = 0;
    std::string userId, roleName, roleLevel, orderId;
};

struct ChannelEvent {
    enum class Kind { Login, Payment, Other };
    enum class Status { Success, Failed, Cancelled };

    Kind kind = Kind::Other;
    Status status = Status::Failed;
    std::string orderId;
};

/// The distribution channel's game SDK. Its answers arrive later, between frames.
class ChannelSdk {
public:
    using Listener = std::function<void(const ChannelEvent&)>;

    virtual ~ChannelSdk() = default;

    virtual void init(const ChannelIds& ids, const std::string& title, Listener listener) = 0;
    virtual void login() = 0;
    /// A secret: it goes to the account server and nowhere else.
    virtual std::string sessionId() const = 0;
    virtual void pay(const ChannelPayment& payment) = 0;
    virtual void enterUserCenter() = 0;
    virtual void showFloatButton(Point position) = 0;
    virtual void exit() = 0;
};

/// Logs in with a local session id, and reports payments without any money moving.
class LocalChannel final : public ChannelSdk {
public:
    explicit LocalChannel(Timers& timers) : timers_(timers) {}

    void init(const ChannelIds& ids, const std::string& title, Listener listener) override;
    void login() override;
    std::string sessionId() const override { return "local-session"; }
    void pay(const ChannelPayment& payment) override;
    void enterUserCenter() override { calls.emplace_back("enterUserCenter"); }
    void showFloatButton(Point) override { calls.emplace_back("showFloatButton"); }
    void exit() override { calls.emplace_back("exit"); }

    // How it answers, and what it has been asked.
    ChannelEvent::Status loginStatus = ChannelEvent::Status::Success;
    ChannelEvent::Status paymentStatus = ChannelEvent::Status::Success;
    std::vector<ChannelPayment> payments;
    std::vector<std::string> calls;

private:
    void answer(const ChannelEvent& event);

    Timers& timers_;
    Listener listener_;
    std::string notifyUrl_;
    std::vector<Connection> answers_;
};

}  // namespace talvero
