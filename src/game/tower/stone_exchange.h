#pragma once

#include "core/singleton.h"
#include "protocol/tower.h"
#include "widgets/quantity_dialog.h"

namespace talvero {

/// Asks how many of the goods to take. The server's answer closes it.
class ExchangeTip : public QuantityDialog, public Singleton<ExchangeTip> {
public:
    void setData(const StoneExchangeRecord& goods);
};

/// A row of the exchange tab.
void buildExchangeData(Scope& row, const StoneExchangeRecord& goods);

}  // namespace talvero
