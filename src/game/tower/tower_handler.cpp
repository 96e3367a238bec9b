/*
 * Carries the tower's traffic both ways: the send methods write a command with its few numbers,
 * and the constructor ties each answer to a function that hands it to a view. Where an answer
 * opens a screen, the record is stored first and the screen opened after, so the page is built
 * from the new data. The views are singletons and keep the records; the handler keeps none.
 */
#include "game/tower/tower_handler.h"

#include "game/battle/fight_launcher.h"
#include "game/common/top_bar.h"
#include "game/tower/auto_fight_ui.h"
#include "game/tower/boss_view.h"
#include "game/tower/floor_view.h"
#include "game/tower/ranking_view.h"
#include "game/tower/stone_exchange.h"
#include "game/tower/tower_view.h"

namespace talvero {

using namespace CommandConfig;

namespace {

constexpr int kBossMapID = 22;

TowerUIView& hub() {
    return TowerUIView::getInstance();
}

// The view on display at this moment becomes the way back, so it depends on when the answer
// arrives, not on when the request was sent.
void open(BaseView& view) {
    navigator().setCurrentView(view, navigator().getCurrentView());
}

void reqView(TowerViewReply reply) {
    hub().getData(std::move(reply));
    open(hub());
}

void reqEntry(TowerLayerRecord floor) {
    TowerFightView::getInstance().setFloor(std::move(floor));
    open(TowerFightView::getInstance());
}

void reqFight(TowerFightReply reply) {
    // An answer that comes in during a fight is dropped whole, its box included.
    if (isFighting()) return;
    TowerFightView& floor = TowerFightView::getInstance();
    // A fight takes precedence: this returns, so a box in the same answer is not shown and the top
    // bar's buttons are left alone.
    if (reply.fight) return floor.showFight(std::move(*reply.fight), isBossKind(reply.kind));
    if (reply.box) floor.showBox(*reply.box);
    if (floor.isBuilt()) topBar().showBtns();  // the challenge pop-up has hidden them
}

void reqBossEvent(BossEventReply reply) {
    BossTowerUIView::getInstance().getData(std::move(reply));
    open(BossTowerUIView::getInstance());
}

void reqBossFight(BossFightReply reply) {
    if (isFighting()) return;
    BossTowerUIView::getInstance().isNewBoss = reply.isNewBoss;
    launchFight(std::move(reply.battle),
                {.isDuplicate = FightKind::TowerBoss, .mapID = kBossMapID, .isBreakFight = true});
}

void reqExchange(StoneCounts stones) {
    // Only the stone counts change here; the list of goods is replaced by its own push.
    hub().numUpdata(stones);
    ExchangeTip::getInstance().close();
}

void reqRanking(TowerRankReply reply) {
    TowerTopUIView::getInstance().data = std::move(reply);
    open(TowerTopUIView::getInstance());
}

void reqAutoFight(AutoFightResultRecord result) {
    // The counts must be read before the next line moves the result away.
    hub().numUpdata(result.stones);
    TowerAutoFightUI::getInstance().show(std::move(result));
}

}  // namespace

// Replies are registered by command, and the type given must match what that command carries.
TowerHandler::TowerHandler() : MessageHanlder(TYPE_TOWER) {
    onReply<TowerViewReply>(TOWER_VIEW, reqView);
    onReply<TowerLayerRecord>(TOWER_ENTRY, reqEntry);
    onReply<TowerFightReply>(TOWER_FIGHT, reqFight);
    onReply<BossEventReply>(TOWER_BOSS_FIGHT_VIEW, reqBossEvent);
    onReply<BossFightReply>(TOWER_BOSS_FIGHT, reqBossFight);
    onReply<StoneCounts>(TOWER_ITEM_CHANGE, reqExchange);
    onReply<TowerRankReply>(TOWER_RANK_LIST_VIEW, reqRanking);
    onReply<BossListReply>(TOWER_BOSS_VIEW, [](BossListReply list) { hub().getBossData(std::move(list)); });
    onReply<AutoFightResultRecord>(TOWER_AUTO_FIGHT, reqAutoFight);

    // Of the three pushes, the first two may also be what the client is waiting for.
    onReply(TOWER_BOSS_CD, [] { BossTowerUIView::getInstance().updataUI(); });
    onReply<TowerInfoRecord>(TOWER_BASEINFO_UPDAT, [](const TowerInfoRecord& info) { hub().towerUpdata(info); });
    onPush<StoneExchangeList>(TOWER_CHANGE_UPDATE, [](StoneExchangeList list) { hub().getExchange(std::move(list)); });
}

void TowerHandler::sendOpenTower() const {
    sendMessage(request(TOWER_VIEW));
}

void TowerHandler::GotoTowerRoom() const {
    sendMessage(request(TOWER_ENTRY));
}

void TowerHandler::GotoTowerFight(int pos) const {
    sendMessage(request(TOWER_FIGHT).putI32(pos));
}

void TowerHandler::GotoBOSSUI(int eventID) const {
    sendMessage(request(TOWER_BOSS_FIGHT_VIEW).putI32(eventID));
}

void TowerHandler::sendChallenge(int eventID) const {
    sendMessage(request(TOWER_BOSS_FIGHT).putI32(eventID));
}

void TowerHandler::sendExchange(int id, int count) const {
    // The id goes before the count. Both are plain ints, so swapping them would still compile and
    // ask for the wrong goods.
    sendMessage(request(TOWER_ITEM_CHANGE).putI32(id).putI32(count));
}

void TowerHandler::sendTowerTop() const {
    sendMessage(request(TOWER_RANK_LIST_VIEW));
}

void TowerHandler::sendTowerBoss() const {
    sendMessage(request(TOWER_BOSS_VIEW));
}

void TowerHandler::sendAutoFight() const {
    sendMessage(request(TOWER_AUTO_FIGHT));
}

}  // namespace talvero
