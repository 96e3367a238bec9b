/*
 * Sets out what each reply of the summon family does to the screen. A state reply is written first
 * into the records that HuanLingView keeps, then passed to the matching tab if that tab is there.
 * The replies to two of the paid travels carry a gold amount for the top bar, and the two result
 * replies go to the result panel.
 */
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
    // A reply for a tab that is not shown only fills its record.
    HuanLingView& view = HuanLingView::getInstance();
    TravelRecord& travel = view.data.zjhl;
    // The callbacks hold references to the view's own members, not copies, so each sees the tab
    // that exists when its reply arrives, or none after a tab change.
    const auto& zjhl = view.zjhl;
    onReply<TravelRecord>(TYPE_TRAVEL, [&travel, &zjhl](const TravelRecord& state) {
        travel = state;
        if (zjhl) zjhl->setProperty(travel);
    });
    onReply<FreeLowTravelRecord>(C_FREE_LOW_TRAVEL, [&travel, &zjhl](const FreeLowTravelRecord& state) {
        // Assigning through the base class replaces that part of the record alone; what
        // TravelRecord adds keeps its last value.
        static_cast<FreeLowTravelRecord&>(travel) = state;
        if (zjhl) zjhl->setFreeLowTravel(travel);
    });
    onReply<I32Record>(C_FREE_HIGH_TRAVEL, [&travel, &zjhl](I32Record time2) {
        travel.time2 = time2.value;
        if (zjhl) zjhl->setFreeHighTravel(travel.time2);
    });
    onReply(C_GET_FREE_PET, [&zjhl] {
        if (zjhl) zjhl->offerFreePet(false);
    });
    onReply<I32Record>(C_VCOIN_LOW_TRAVEL, setGold);
    onReply<I32Record>(C_VCOIN_HIGH_TRAVEL, setGold);
    onReply(C_VCOIN_THIRD_TRAVEL);

    ResonanceSummonRecord& resonance = view.data.qshl;
    const auto& qshl = view.qshl;
    onReply<ResonanceSummonRecord>(C_VIEW_CALL, [&resonance, &qshl](const ResonanceSummonRecord& state) {
        resonance = state;
        if (qshl) qshl->setProperty(resonance);
    });
    onReply<I32Record>(C_FREE_CALL, [&resonance, &qshl](I32Record time) {
        resonance.time = time.value;
        if (qshl) qshl->setTime(resonance.time);
    });
    onReply<SummonTicketsRecord>(C_STONE_CALL, [&resonance, &qshl](const SummonTicketsRecord& tickets) {
        static_cast<SummonTicketsRecord&>(resonance) = tickets;
        if (qshl) qshl->setTickets(resonance);
    });
    onReply<ResonantFragmentsRecord>(C_CHOOSE_CALL, [&view](const ResonantFragmentsRecord& record) {
        // The tab's choice_ is a reference, so the new fragments must be stored before the tab
        // draws itself again.
        view.iconData.fragments = record.fragments;
        if (view.qshl) view.qshl->setIconImageView();
    });
    onReply(C_All_STONE_CALL);

    const auto showResults = [](const auto& results) { HuanLingResult::getInstance().initPanel(results.info); };
    onReply<FragmentResultsRecord>(C_VIEW_BREAK_CARD_INFO, showResults);
    onReply<CreatureResultsRecord>(C_VIEW_PET_INFO, showResults);
}

}  // namespace talvero
