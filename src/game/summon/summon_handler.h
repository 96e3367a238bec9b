/*
 * Sends the summon screen's requests, each a command code with at most one integer behind it.
 * Nothing is checked or stored here: callers decide whether a summon is free or paid, and the
 * outcome arrives through the replies that the constructor registers.
 */
#pragma once

#include "net/message_handler.h"

namespace talvero {

/// The summon family, but for the lucky wheel's two messages.
class HuanLingHandler : public MessageHanlder, public Singleton<HuanLingHandler> {
public:
    // Its reply callbacks keep references to members of the HuanLingView singleton, so that view
    // must live as long as replies can arrive.
    HuanLingHandler();

    // The protagonist's travels
    void sendOpenZJHL() const { sendMessage(request(CommandConfig::TYPE_TRAVEL)); }
    // Free and paid travels are separate commands. ZhuJiaoHuanLing picks between them at the
    // moment of the tap, from the offer's isFree().
    void sendFreeLowTravel() const { sendMessage(request(CommandConfig::C_FREE_LOW_TRAVEL)); }
    void sendYuanBaoLowTravel() const { sendMessage(request(CommandConfig::C_VCOIN_LOW_TRAVEL)); }
    void sendFreeHighTravel() const { sendMessage(request(CommandConfig::C_FREE_HIGH_TRAVEL)); }
    void sendYuanBaoHighTravel() const { sendMessage(request(CommandConfig::C_VCOIN_HIGH_TRAVEL)); }
    void sendSanQian() const { sendMessage(request(CommandConfig::C_VCOIN_THIRD_TRAVEL)); }
    /// 0 takes the left creature, 1 the right one.
    void sendTowChooseOne(int choice) const { sendMessage(request(CommandConfig::C_GET_FREE_PET).putI32(choice)); }

    // Resonance
    void sendOpenQSHL() const { sendMessage(request(CommandConfig::C_VIEW_CALL)); }
    void sendIconView(int petID) const { sendMessage(request(CommandConfig::C_CHOOSE_CALL).putI32(petID)); }
    void sendQiShouFree(int petID) const { sendMessage(request(CommandConfig::C_FREE_CALL).putI32(petID)); }
    void sendQiShouLingShi(int petID) const { sendMessage(request(CommandConfig::C_STONE_CALL).putI32(petID)); }
    void sendAllStone(int petID) const { sendMessage(request(CommandConfig::C_All_STONE_CALL).putI32(petID)); }
};

}  // namespace talvero
