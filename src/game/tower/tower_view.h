#pragma once

#include "core/singleton.h"
#include "game/common/routes.h"
#include "protocol/tower.h"
#include "protocol/tower_boss.h"
#include "widgets/screen.h"

namespace talvero {

/// The tower's hub. Its records are asked for once a run; pushes keep them current.
class TowerUIView : public Screen, public Singleton<TowerUIView> {
public:
    /// Shows the hub, asking for its records first until a whole set has arrived.
    void open(BaseView* wayBack, TowerTab tab);

    // Each keeps its record, and redraws the tab that shows it.
    void getData(TowerViewReply reply);
    void towerUpdata(const TowerInfoRecord& info);
    void getBossData(BossListReply list);
    void getExchange(StoneExchangeList list);
    void numUpdata(StoneCounts stones);

private:
    void entered() override;
    void build(Scope& ui) override;
    void left() override { curTabIndex = MAIN_TYPE_TOWER; }

    bool shows(TowerTab tab) const { return isBuilt() && curTabIndex == tab; }
    void showTab();
    Scope& blankPage();
    void buildTowerTab(Scope& page);
    void buildBossTab(Scope& page);
    void buildExchangeTab(Scope& page);

    bool hasData_ = false;
    TowerInfoRecord TowerInfo;
    std::vector<StoneExchangeRecord> ExchangeInfo;
    StoneCounts stones_;
    BossListReply bosses_;
    Millis bossesReceivedAt_{0};

    TowerTab curTabIndex = MAIN_TYPE_TOWER;
    Ref<Scope> page_;
    Ref<GTextField> blueCount_, purpleCount_;
};

}  // namespace talvero
