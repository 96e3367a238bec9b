#pragma once

#include <vector>

#include "net/message_handler.h"
#include "protocol/pack.h"

namespace talvero {

/// The pack family: it keeps the `PackStore` in step with the server and shows the awards.
class PackHandler : public MessageHanlder, public Singleton<PackHandler> {
public:
    PackHandler();

    void sendOpenPack() const;
    void sendSaleFromPack(int mainType, const std::vector<int>& gameIDs) const;
    void sendPetByFragment(int code) const;

    // These come from dialogs, which may outlive their item: nothing is sent for one that has left the store.
    void sendFragmentSummon(int gameID);
    void sendFragmentBreak(int gameID) const;
    void sendItemLock(int gameID, bool lock) const;
    void sendUseProp(int gameID) const;
    void sendUsePropS(int gameID, int count) const;

private:
    void summoned(int money) const;

    /// The reply to a summon does not name its creature, and the fragments may be gone by then.
    int summonTargetCode_ = 0;
};

}  // namespace talvero
