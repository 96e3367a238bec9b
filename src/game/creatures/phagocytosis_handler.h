/*
 * Declares the sender of refine requests and the receiver of their replies; the senders return
 * nothing, as the answers go to the screens.
 */
#pragma once

#include "net/message_handler.h"
#include "protocol/refine.h"

namespace talvero {

/// Devouring, each kind as a preview and a commit, and cultivation.
class PhagocytosisHandler : public MessageHanlder, public Singleton<PhagocytosisHandler> {
public:
    using Food = std::vector<int>;

    PhagocytosisHandler();

    // Creatures
    void sendPetEat(int devourer, int food, DevourPill pill) const;
    void sendEat(int devourer, int food, DevourPill pill) const;
    // Antiques
    void sendSeeGuWu(int item, const Food& food) const;
    void sendGuGuTun(int item, const Food& food) const;
    // Books
    void sendSeeGuJi(int item, const Food& food) const;
    void sendGuJinTun(int item, const Food& food) const;

    void sendOpenPeiYang(int petID) const;
    // Pays with silver or, when `withSilver` is false, with gold; the reply brings the balance of
    // that currency.
    void sendPeiYang(int petID, bool withSilver, bool tenTimes) const;
    void sendSavePeiYang(int petID) const;
    void sendCancelPeiYang(int petID) const;
};

}  // namespace talvero
