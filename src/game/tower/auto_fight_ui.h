#pragma once

#include "core/singleton.h"
#include "protocol/tower.h"
#include "widgets/screen.h"

namespace talvero {

/// What an auto-fight has won.
class TowerAutoFightUI : public Popup, public Singleton<TowerAutoFightUI> {
public:
    void show(AutoFightResultRecord result);

private:
    void build(Scope& ui) override;

    AutoFightResultRecord data;
};

}  // namespace talvero
