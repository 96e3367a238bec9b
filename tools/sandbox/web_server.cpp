/*
 * Answers a game client's HTTP requests on the loopback address and can spoil the answers on
 * demand. Each poll takes in new connections, then moves every exchange along: read, parse once
 * the request is whole, compose one answer, write what the link accepts, close. The fault for a
 * service is looked up again at each step, so a change also reaches exchanges under way. Orders
 * link the forms: orderID opens one, a receipt sets its amount, and confirmUser removes it and
 * reports the payment to the session.
 */
#include "sandbox/web_server.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

constexpr std::size_t kPackageSize = 200'000;
/// What an order is worth when no channel reports its amount.
constexpr int kUnreportedYuan = 30;
constexpr std::size_t kMostYuan = 10'000;
constexpr const char* kServerNames[] = {"1区 青岚谷", "2区 琥珀川", "3区 落星原", "4区 听雪峰",
                                        "5区 墨竹林", "6区 望月崖", "7区 流云渡", "8区 苍龙泽"};

// Reads the digits at the front and ignores what follows. from_chars leaves the value alone on
// failure, so no digits, or a number too large for the type, gives 0.
std::size_t leadingNumber(std::string_view text, int base) {
    std::size_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, base);
    return value;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            plain += static_cast<char>(leadingNumber(text.substr(i + 1, 2), 16));
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

/// Removes and returns what stands before the first separator.
std::string_view takeUntil(std::string_view& text, char separator) {
    // Without a separator the head is the whole text, and the min then empties the rest instead of
    // stepping past its end. The form loop in parseRequest relies on this to finish.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

Service serviceAt(std::string_view path) {
    if (path == "/") return Service::Probe;
    if (path == "/r8bullent/manager") return Service::Bulletin;
    if (path == "/kelogame/servlet/GameServerlet") return Service::Account;
    if (path == "/channel/paid") return Service::Receipt;
    if (path == "/update/package") return Service::Package;
    if (path.starts_with("/update/") && path.ends_with(".xml")) return Service::Manifest;
    return Service::Unknown;
}

std::size_t contentLength(std::string head) {
    // Starting with the line break ties the match to the start of a header line. A request without
    // this field counts as having length 0, so it is complete as soon as its head is.
    constexpr std::string_view kField = "\r\ncontent-length: ";
    for (char& letter : head) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const std::size_t at = head.find(kField);
    return at == std::string::npos ? 0 : leadingNumber(head.substr(at + kField.size()), 10);
}

/// Nothing until the whole request has arrived.
std::optional<HttpRequest> parseRequest(std::string_view text) {
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(headEnd + 4);
    if (body.size() < contentLength(std::string(text.substr(0, headEnd)))) return std::nullopt;

    takeUntil(text, ' ');  // the method
    const std::string_view path = takeUntil(text, ' ');
    HttpRequest request{serviceAt(path), std::string(path)};
    while (!body.empty()) {
        std::string_view field = takeUntil(body, '&');
        // Splitting comes before unescaping, so an escaped & or = stays inside its value. A field
        // without = gets an empty value, and a repeated name keeps the last one.
        const std::string name = unescape(takeUntil(field, '='));
        request.form[name] = unescape(field);
    }
    return request;
}

}  // namespace

std::string WebServer::baseUrl() const {
    return fmt::format("http://127.0.0.1:{}", listener_.port());
}

bool WebServer::poll() {
    bool busy = false;
    while (auto link = listener_.accept()) {
        exchanges_.push_back({std::move(link)});
        busy = true;
    }
    for (Exchange& exchange : exchanges_) busy |= serve(exchange);
    // Exchanges are removed only after the loop, because serve works on a reference into this
    // vector. It marks a finished one by resetting its link, hence the null test before open().
    busy |= std::erase_if(exchanges_, [](const Exchange& each) { return !each.link || !each.link->open(); }) > 0;
    return busy;
}

bool WebServer::stalling() const {
    return std::ranges::any_of(exchanges_, [this](const Exchange& exchange) {
        if (!exchange.request) return false;
        const HttpFault& fault = faults_.http[exchange.request->service];
        return fault.stall || (fault.stallHalfway && exchange.sent >= exchange.halfway);
    });
}

bool WebServer::serve(Exchange& exchange) {
    const bool arrived = exchange.link->read(exchange.inbox) > 0;
    if (!exchange.request) {
        exchange.request = parseRequest(exchange.inbox);
        if (!exchange.request) return arrived;
        // Logged once and ahead of the faults, so stalled and refused requests are listed too.
        requests_.push_back(*exchange.request);
    }
    const HttpFault& fault = faults_.http[exchange.request->service];
    if (fault.stall) return arrived;
    if (fault.refuse) {
        exchange.link.reset();
        return true;
    }
    // Composing can issue or settle an order, so it happens once and the stored answer is sent
    // over as many polls as needed. A refused request has left before this and changes no order.
    if (exchange.answer.empty()) compose(exchange, fault);

    const std::size_t end = fault.cutShort || fault.stallHalfway ? exchange.halfway : exchange.answer.size();
    // A fault switched on midway can put end before what was already sent. The inner min then
    // leaves nothing due, where substr would otherwise throw.
    const auto due = std::string_view(exchange.answer).substr(0, end).substr(std::min(exchange.sent, end));
    const std::size_t written = exchange.link->write(due);
    exchange.sent += written;
    if (exchange.sent >= end && !fault.stallHalfway) exchange.link.reset();
    return arrived || written > 0;
}

void WebServer::compose(Exchange& exchange, const HttpFault& fault) {
    const std::string body = fault.body ? *fault.body : bodyFor(*exchange.request);
    const int status = exchange.request->service == Service::Unknown ? 404 : fault.status;
    exchange.answer = fmt::format("HTTP/1.1 {} Sandbox\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                                  body.size(), body);
    // For the 200,000-byte package, the last 100,000 bytes lie beyond this point. Half of a
    // one-byte body rounds down to 0, so that body is sent whole even when cut short.
    exchange.halfway = exchange.answer.size() - body.size() / 2;
}

std::string WebServer::bodyFor(HttpRequest& request) {
    switch (request.service) {
        case Service::Probe: return "ok";
        case Service::Bulletin: return R"({"cmdType":"view","maintain":0})";
        case Service::Account: return account(request.form);
        case Service::Receipt: return receipt(request.form);
        case Service::Manifest:
            return fmt::format("<update><version>{}</version><url>{}/update/package</url></update>",
                               faults_.latestVersion, baseUrl());
        case Service::Package: return std::string(kPackageSize, 'p');
        case Service::Unknown: break;
    }
    return "not found";
}

std::string WebServer::account(std::map<std::string, std::string>& form) {
    const std::string& command = form["cmdType"];
    if (command == "userLogin") {
        return fmt::format(
            R"({{"cmdType":"userLogin","code":0,"userID":"10001","sign":"sandbox","platfrom":"7","list":[{}]}})",
            serverList());
    }
    if (command == "orderID") {
        const std::string order = fmt::format("T{:06}", ++ordersIssued_);
        openOrders_[order] = kUnreportedYuan;
        return fmt::format(R"({{"cmdType":"orderID","code":0,"orderID":"{}"}})", order);
    }
    if (command == "confirmUser") {
        // extract takes the order out, so confirming it again pays nothing and answers chargeCode
        // 1. The amount is the last one a receipt reported, or 30 if none came.
        const auto order = openOrders_.extract(form["orderid"]);
        if (order) session_.orderPaid(order.mapped());
        return fmt::format(R"({{"cmdType":"confirmUser","chargeCode":{}}})", order ? 0 : 1);
    }
    return "{}";
}

std::string WebServer::receipt(std::map<std::string, std::string>& form) {
    const auto order = openOrders_.find(form["orderid"]);
    if (order == openOrders_.end()) return "unknown order";
    // The limit is applied before the cast, so the result fits an int: 25000 is stored as 10000.
    order->second = static_cast<int>(std::min(leadingNumber(form["amount"], 10), kMostYuan));
    return "ok";
}

/// Every server is the same world.
std::string WebServer::serverList() const {
    std::string list;
    int id = 0;
    for (const char* name : kServerNames) {
        if (++id > 1) list += ',';
        list += fmt::format(R"({{"id":{},"ip":"127.0.0.1","port":{},"name":"{}","client":"{}/update/"}})", id,
                            gamePort_, name, baseUrl());
    }
    return list;
}

}  // namespace talvero::sandbox
