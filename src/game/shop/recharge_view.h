#pragma once

#include <optional>

#include "protocol/value_add.h"
#include "widgets/screen.h"

namespace talvero {

/// Sells gold for real money. The offers are fetched at the first visit and kept for the run.
class ChongUIView : public Screen, public Singleton<ChongUIView> {
public:
    void showOffers(RechargeRecord offers);
    /// Starts a payment: the account service issues an order, which the channel then collects.
    static void sendGetOrderCode(int yuan);

private:
    void entered() override;
    void build(Scope& ui) override;
    void left() override;
    void buildList(Scope& list) const;

    std::optional<RechargeRecord> chongArr;
};

}  // namespace talvero
