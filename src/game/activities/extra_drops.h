#pragma once

#include "protocol/action.h"
#include "widgets/screen.h"

namespace talvero {

/// The small pop-ups that announce extra drops after fights and summons. A tap on any of them closes them all.
class ExtraDrops : public Popup, public Singleton<ExtraDrops> {
public:
    /// Shows the drop, unless it is to be held back.
    void add(ExtraDropRecord drop);
    /// Shows those that were held back, too.
    void showAll();
    void clearAccidentS();

private:
    void build(Scope& ui) override;

    /// In the order of arrival.
    std::vector<ExtraDropRecord> accidentS;
};

}  // namespace talvero
