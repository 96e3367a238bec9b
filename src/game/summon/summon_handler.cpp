#include "game/summon/summon_handler.h"

#include "game/common/top_bar.h"
#include "game/summon/summon_result.h"
#include "game/summon/summon_view.h"

namespace talvero {
namespace {

using namespace CommandConfig;

void setGold(I32Record gold) {
    topBar().updateGold(gold.value);
}

}  // namespace

HuanLingHandler::HuanLingHandler() : MessageHanlder(TYPE_HUANLING, Overlay::Hide) {
    // The state of a tab that is not shown is of no use: every showing asks for it afresh.
    const auto& zjhl = HuanLingView::getInstance().zjhl;
    onReply<TravelRecord>(TYPE_TRAVEL, [&zjhl](const TravelRecord& state) {
        if (zjhl) zjhl->setProperty(state);
    });
    onReply<FreeLowTravelRecord>(C_FREE_LOW_TRAVEL, [&zjhl](const FreeLowTravelRecord& state) {
        if (zjhl) zjhl->setFreeLowTravel(state);
    });
    onReply<I32Record>(C_FREE_HIGH_TRAVEL, [&zjhl](I32Record time2) {
        if (zjhl) zjhl->setFreeHighTravel(time2.value);
    });
    onReply(C_GET_FREE_PET, [&zjhl] {
        if (zjhl) zjhl->offerFreePet(false);
    });
    onReply<I32Record>(C_VCOIN_LOW_TRAVEL, setGold);
    onReply<I32Record>(C_VCOIN_HIGH_TRAVEL, setGold);
    onReply(C_VCOIN_THIRD_TRAVEL);

    const auto& qshl = HuanLingView::getInstance().qshl;
    onReply<ResonanceSummonRecord>(C_VIEW_CALL, [&qshl](const ResonanceSummonRecord& state) {
        if (qshl) qshl->setProperty(state);
    });
    onReply<I32Record>(C_FREE_CALL, [&qshl](I32Record time) {
        if (qshl) qshl->setTime(time.value);
    });
    onReply<SummonTicketsRecord>(C_STONE_CALL, [&qshl](const SummonTicketsRecord& tickets) {
        if (qshl) qshl->setTickets(tickets);
    });
    onReply<ResonantFragmentsRecord>(C_CHOOSE_CALL, [&qshl](const ResonantFragmentsRecord& record) {
        HuanLingView::getInstance().iconData.fragments = record.fragments;
        if (qshl) qshl->setIconImageView();
    });
    onReply(C_All_STONE_CALL);

    const auto showResults = [](const auto& results) { HuanLingResult::getInstance().initPanel(results.info); };
    onReply<FragmentResultsRecord>(C_VIEW_BREAK_CARD_INFO, showResults);
    onReply<CreatureResultsRecord>(C_VIEW_PET_INFO, showResults);
}

}  // namespace talvero
