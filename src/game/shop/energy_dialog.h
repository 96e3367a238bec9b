#pragma once

#include "protocol/value_add.h"
#include "widgets/screen.h"

namespace talvero {

/// Offers energy when a stage costs more than the player has. Every text, the price too, is the server's.
class BuyVigourTip : public Popup, public Singleton<BuyVigourTip> {
public:
    /// Opens the dialog. While it is open it keeps the texts that it shows.
    void getData(EnergyOfferRecord offer);

private:
    void build(Scope& ui) override;

    EnergyOfferRecord offer_;
};

}  // namespace talvero
