/*
 * Reads JSON replies into records without throwing on malformed text. parse turns broken JSON into
 * a discarded value in which find meets no key, so textOf yields the empty text, cmdType matches
 * nothing and the caller gets nullopt. A refused login or order is different: it comes back as a
 * record with empty fields.
 */
#include "protocol/account.h"

#include <nlohmann/json.hpp>

#include "platform/numbers.h"

namespace talvero {
namespace {

using nlohmann::json;

constexpr int kFailureCode = 1;

json parse(std::string_view text) {
    return json::parse(text, nullptr, /*allow_exceptions=*/false);
}

/// The services write numbers and texts interchangeably. Any other type, or no such key, is the empty text.
std::string textOf(const json& object, const char* key) {
    const auto value = object.find(key);
    if (value == object.end()) return "";
    if (value->is_string()) return value->get<std::string>();
    return value->is_number() ? value->dump() : "";
}

std::optional<int> numberOf(const json& object, const char* key) {
    return parseNumber(textOf(object, key));
}

ServerListRecord readServerList(const json& reply) {
    const auto list = reply.find("list");
    // A refusal or a missing list gives a wholly empty record, sign and userID included. A reply
    // without a code does not count as a refusal.
    if (numberOf(reply, "code") == kFailureCode || list == reply.end() || !list->is_array()) return {};
    ServerListRecord record{
        .sign = textOf(reply, "sign"), .platformId = textOf(reply, "platfrom"), .userID = textOf(reply, "userID")};
    for (const json& entry : *list) {
        if (!entry.is_object()) continue;
        record.servers.push_back({textOf(entry, "id"), textOf(entry, "ip"), numberOf(entry, "port").value_or(0),
                                  textOf(entry, "name"), textOf(entry, "client")});
    }
    return record;
}

}  // namespace

std::optional<AccountReply> readAccountReply(std::string_view text) {
    const json reply = parse(text);
    const std::string cmdType = textOf(reply, "cmdType");
    if (cmdType == "userLogin") return readServerList(reply);
    if (cmdType == "orderID")
        return OrderReply{numberOf(reply, "code") == kFailureCode ? "" : textOf(reply, "orderID")};
    // A missing code stays nullopt and so is kept apart from 0, which means paid.
    if (cmdType == "confirmUser") return ChargeReply{numberOf(reply, "chargeCode")};
    return std::nullopt;
}

std::optional<BulletinReply> readBulletinReply(std::string_view text) {
    const json reply = parse(text);
    if (textOf(reply, "cmdType") != "view") return std::nullopt;
    // Maintenance needs exactly 1, as number or text; a missing field counts as false.
    return BulletinReply{numberOf(reply, "maintain") == 1, textOf(reply, "bullent"),
                         numberOf(reply, "jump").value_or(0)};
}

}  // namespace talvero
