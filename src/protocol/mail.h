#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/item_icon_record.h"

namespace talvero {

/// A mail's `type`, which is also its tab.
enum MailType { MAIN_TYPE_SYSTEM, MAIN_TYPE_SYSTEM_AWARD, MAIN_TYPE_NOTE };
/// A mail's `suntype`, which decides its button.
/// Scoped by a struct, because two of the names are also message types.
struct MailSubType {
    enum { TYPE_SYSTEMAWARD, TYPE_SYS_NOTE, TYPE_PVP, TYPE_FIGHTITEM, TYPE_PLAYER_NOTE, TYPE_FRIEND };
};
/// The currency of an award. `ACCESSORY_GOLD` is silver; `ACCESSORY_VCION` is gold.
enum MailAccessory { ACCESSORY_NONE, ACCESSORY_GOLD, ACCESSORY_VCION, ACCESSORY_ENERGY, ACCESSORY_ITME };

struct MailRecord {
    std::string id;
    int type = MAIN_TYPE_SYSTEM;
    int suntype = MailSubType::TYPE_SYS_NOTE;
    /// The title; in a player's mail, the sender.
    std::string name;
    /// 0 while unread.
    int state = 0;
    int appendix = 0;
    std::string time;
    std::string content;

    // Only in award mails.
    int appendixType = ACCESSORY_NONE;
    int num = 0;
    std::optional<ItemIconRecord> item;

    bool unread() const { return state == 0; }

    static MailRecord read(GBytesArray& in);
};

struct MailListRecord {
    std::vector<MailRecord> mails;

    static MailListRecord read(GBytesArray& in);
};

struct MailTabRecord {
    int tab = 0;
    std::vector<MailRecord> mails;

    static MailTabRecord read(GBytesArray& in);
};

enum NewMailState { ISNONE, ISNEW, ISFULL };

struct NewMailRecord {
    int state = ISNONE;

    static NewMailRecord read(GBytesArray& in);
};

}  // namespace talvero
