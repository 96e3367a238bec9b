/*
 * Stands in for a channel SDK by recording calls and answering with preset statuses. Every answer
 * passes through a timer, so the listener runs after the asking call has returned.
 */
#include "platform/channel.h"

#include <fmt/format.h>

#include "platform/platform.h"

namespace talvero {

void LocalChannel::init(const ChannelIds& ids, const std::string&, Listener listener) {
    calls.emplace_back("init");
    listener_ = std::move(listener);
    notifyUrl_ = ids.notifyUrl;
}

void LocalChannel::login() {
    calls.emplace_back("login");
    answer({ChannelEvent::Kind::Login, loginStatus});
}

void LocalChannel::pay(const ChannelPayment& payment) {
    payments.push_back(payment);
    const ChannelEvent result{ChannelEvent::Kind::Payment, paymentStatus, payment.orderId};
    // With a notify address, a successful payment is first posted there, and the listener hears of
    // it once the response is in, whatever that says.
    if (notifyUrl_.empty() || paymentStatus != ChannelEvent::Status::Success) return answer(result);
    const FormFields receipt{{"orderid", payment.orderId}, {"amount", fmt::format("{}", payment.amount)}};
    answers_.push_back(
        platform().http.post(notifyUrl_, receipt, [this, result](const HttpResponse&) { answer(result); }));
}

void LocalChannel::answer(const ChannelEvent& event) {
    // Connections that have finished are dropped here, so the list does not grow with every
    // answer.
    std::erase_if(answers_, [](const Connection& pending) { return !pending.active(); });
    answers_.push_back(timers_.after(0ms, [this, event] { callIfSet(listener_, event); }));
}

}  // namespace talvero
