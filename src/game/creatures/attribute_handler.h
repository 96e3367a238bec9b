#pragma once

#include "net/message_handler.h"
#include "protocol/creature.h"

namespace talvero {

/// Equipment, locks and the line-up. Replies are written into the `PackStore`, which the screens follow.
class AttributeHandler : public MessageHanlder, public Singleton<AttributeHandler> {
public:
    AttributeHandler();

    void sendInstallItem(int petID, int itemID);
    void sendUnloadItem(int petID, int itemID) const;
    /// Locks and unlocks.
    void sendLock(int petID) const;
    void sendTeamChange(const LineUp& lineUp) const;

private:
    void applyEquip(const WearRecord& wear);

    /// The creature that each requested item is meant for: the reply gives only its name.
    std::map<int, int> intendedWearers_;
};

}  // namespace talvero
