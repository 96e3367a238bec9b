/*
 * Decodes the state of the summoning screens and the results of a summon. Results of both kinds
 * become the same entry type, so their lists can be handled alike. Reads follow the message's
 * order, which differs from the member order in places.
 */
#include "protocol/summon.h"

namespace talvero {
namespace {

using Entry = SummonResultEntry;

Entry readFragmentResult(GBytesArray& in) {
    return {.id = in.i32(), .type = Entry::kFragment, .btnType = Entry::kFragment, .count = in.i32()};
}

Entry readCreatureResult(GBytesArray& in) {
    // The flag comes before the id, so it is read first. True changes only the pack tab; the entry
    // is still a creature.
    const Entry::Kind packTab = in.boolean() ? Entry::kFragment : Entry::kCreature;
    return {.id = in.i32(), .type = Entry::kCreature, .btnType = packTab};
}

}  // namespace

FreeLowTravelRecord FreeLowTravelRecord::read(GBytesArray& in) {
    return {.time1 = in.i32(), .curCount = in.i32(), .maxCount = in.i32()};
}

TravelRecord TravelRecord::read(GBytesArray& in) {
    TravelRecord travel;
    travel.show = in.boolean();
    travel.yuanbao1 = in.i32();
    // The free-travel block stands between the first two prices, and this fills only the base
    // part.
    static_cast<FreeLowTravelRecord&>(travel) = FreeLowTravelRecord::read(in);
    travel.yuanbao2 = in.i32();
    travel.time2 = in.i32();
    travel.yuanbao3 = in.i32();
    travel.isIcon = in.boolean();
    return travel;
}

SummonTicketsRecord SummonTicketsRecord::read(GBytesArray& in) {
    return {.curNum = in.i32(), .useNum = in.i32(), .vipVal = in.utf()};
}

ResonanceSummonRecord ResonanceSummonRecord::read(GBytesArray& in) {
    // The time comes first in the message but the base comes first in the braces, so it is read
    // ahead.
    const int time = in.i32();
    return {SummonTicketsRecord::read(in), time};
}

ResonantFragment ResonantFragment::read(GBytesArray& in) {
    return {.quality = in.i8(), .imageID = in.i16(), .name = in.utf()};
}

ResonantFragmentsRecord ResonantFragmentsRecord::read(GBytesArray& in) {
    ResonantFragmentsRecord record;
    for (ResonantFragment& fragment : record.fragments) fragment = ResonantFragment::read(in);
    return record;
}

FragmentResultsRecord FragmentResultsRecord::read(GBytesArray& in) {
    return {in.list(in.i32(), readFragmentResult)};
}

CreatureResultsRecord CreatureResultsRecord::read(GBytesArray& in) {
    return {in.list(in.i32(), readCreatureResult)};
}

}  // namespace talvero
