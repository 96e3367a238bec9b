#include "platform/channel.h"

namespace talvero {

void LocalChannel::init(const ChannelIds&, const std::string&, Listener listener) {
    calls.emplace_back("init");
    listener_ = std::move(listener);
}

void LocalChannel::login() {
    calls.emplace_back("login");
    answer({ChannelEvent::Kind::Login, loginStatus});
}

void LocalChannel::pay(const ChannelPayment& payment) {
    payments.push_back(payment);
    answer({ChannelEvent::Kind::Payment, paymentStatus, payment.orderId});
}

void LocalChannel::answer(const ChannelEvent& event) {
    std::erase_if(answers_, [](const Connection& pending) { return !pending.active(); });
    answers_.push_back(timers_.after(0ms, [this, event] { callIfSet(listener_, event); }));
}

}  // namespace talvero
