#pragma once

#include <functional>
#include <map>

#include "core/singleton.h"
#include "protocol/bytes_array.h"
#include "protocol/command_config.h"

namespace talvero {

/// The base of a message family's handler. Its constructor says what each sub-command carries and what to do with it.
/// A body is decoded whole before anything is applied; one that is too short is dropped with a warning.
class MessageHanlder {
public:
    virtual ~MessageHanlder() = default;

    int replyType() const { return type_ | 0x8000; }
    bool handles(int subCommand) const { return routes_.contains(subCommand); }
    void receiveMessage(int subCommand, GBytesArray& body);

protected:
    /// What becomes of the wait overlay when a message has been applied.
    enum class Overlay { Hide, Leave };

    explicit MessageHanlder(int type, Overlay forUnknownSubCommands = Overlay::Leave)
        : type_(type), forUnknown_(forUnknownSubCommands) {}

    /// Sends, and shows the wait overlay. Without a connection the message is dropped.
    void sendMessage(const GBytesArray& body) const { sendMessage(type_, body); }
    static void sendMessage(int type, const GBytesArray& body);
    /// For a message that the server does not answer.
    void sendWithoutWaiting(const GBytesArray& body) const;

    /// Hides the wait overlay after `apply(Record)`, even one that `apply` itself raised.
    template <class Record, class Apply>
    void onReply(int subCommand, Apply apply) {
        route<Record>(subCommand, Overlay::Hide, std::move(apply));
    }
    /// Leaves the wait overlay alone.
    template <class Record, class Apply>
    void onPush(int subCommand, Apply apply) {
        route<Record>(subCommand, Overlay::Leave, std::move(apply));
    }
    // The same for messages without fields.
    void onReply(int subCommand, const std::function<void()>& apply = {}) {
        routeEmpty(subCommand, Overlay::Hide, apply);
    }
    void onPush(int subCommand, const std::function<void()>& apply = {}) {
        routeEmpty(subCommand, Overlay::Leave, apply);
    }

private:
    struct Route {
        Overlay overlay;
        std::function<void(GBytesArray&)> handle;
    };

    template <class Record, class Apply>
    void route(int subCommand, Overlay overlay, Apply apply) {
        routes_[subCommand] = {overlay, [apply = std::move(apply)](GBytesArray& body) {
                                   Record record = Record::read(body);
                                   if (body.ok()) apply(std::move(record));
                               }};
    }
    void routeEmpty(int subCommand, Overlay overlay, const std::function<void()>& apply);

    int type_;
    Overlay forUnknown_;
    std::map<int, Route> routes_;
};

}  // namespace talvero
