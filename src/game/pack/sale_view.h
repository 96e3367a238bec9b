#pragma once

#include <limits>

#include "core/game_config.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

/// Sells any number of creatures, antiques or books in one request.
class SaleUIView : public Screen, public Singleton<SaleUIView> {
public:
    void setToSaleItems(int mainType) { saleType = mainType; }
    /// The sale is over: whatever is left starts unticked.
    void saleBack() { rebuild(); }

private:
    void build(Scope& ui) override;
    Scope& buildFilter(Scope& ui);
    /// What is neither locked, in the line-up nor worn.
    std::vector<int> forSale(int belowQuality = std::numeric_limits<int>::max()) const;
    void buildRow(Scope& row, int gameID);

    int saleType = GameConfig::TYPE_PET;
    Ticks<> ticks_;
};

}  // namespace talvero
