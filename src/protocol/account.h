#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The JSON replies of the account and bulletin services.
namespace talvero {

struct ServerEntry {
    std::string id;
    std::string ip;
    int port = 0;
    std::string name;
    /// The base address of the update manifests.
    std::string client;
};

struct ServerListRecord {
    /// Empty when the login was refused.
    std::vector<ServerEntry> servers;
    std::string sign;
    std::string platformId;
    std::string userID;
};

struct OrderReply {
    /// Empty when no order could be issued.
    std::string orderID;
};

struct ChargeReply {
    /// 0 paid, 1 failed, 2 paid but not yet credited.
    std::optional<int> chargeCode;
};

using AccountReply = std::variant<ServerListRecord, OrderReply, ChargeReply>;

/// Told apart by the reply's own `cmdType`; nothing for a text that is none of the three.
std::optional<AccountReply> readAccountReply(std::string_view text);

struct BulletinReply {
    bool maintain = false;
    std::string bullent;
    /// Anything but 0 makes a notice that cannot be closed.
    int jump = 0;
};

std::optional<BulletinReply> readBulletinReply(std::string_view text);

}  // namespace talvero
