#pragma once

#include <array>
#include <string>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

struct FreeLowTravelRecord {
    /// Seconds until free low travels are offered again.
    int time1 = 0;
    /// Free low travels left.
    int curCount = 0;
    int maxCount = 0;

    static FreeLowTravelRecord read(GBytesArray& in);
};

/// The protagonist's summons: 1 is the low travel, 2 the high one, 3 the third; `yuanbao` is a price in gold.
struct TravelRecord : FreeLowTravelRecord {
    bool show = false;
    int yuanbao1 = 0;
    int yuanbao2 = 0;
    /// Seconds until the free high travel.
    int time2 = 0;
    int yuanbao3 = 0;
    /// The free choose-one creature has been taken.
    bool isIcon = false;

    static TravelRecord read(GBytesArray& in);
};

struct SummonTicketsRecord {
    /// Tickets held, and tickets for one summon.
    int curNum = 0;
    int useNum = 0;
    /// The server's note beside the countdown.
    std::string vipVal;

    static SummonTicketsRecord read(GBytesArray& in);
};

struct ResonanceSummonRecord : SummonTicketsRecord {
    /// Seconds until the free summon.
    int time = 0;

    static ResonanceSummonRecord read(GBytesArray& in);
};

struct ResonantFragment {
    int quality = 0;
    int imageID = 0;
    /// A display name.
    std::string name;

    static ResonantFragment read(GBytesArray& in);
};

struct ResonantFragmentsRecord {
    std::array<ResonantFragment, 3> fragments;

    static ResonantFragmentsRecord read(GBytesArray& in);
};

struct SummonResultEntry {
    enum Kind { kFragment = 0, kCreature = 1 };

    /// The `gameID` of a fragment stack or a creature, pushed to the pack beforehand.
    int id = 0;
    Kind type = kFragment;
    /// The pack tab that the result leads to.
    Kind btnType = kFragment;
    /// Fragments received, whatever the stack holds now.
    int count = 0;
};

struct FragmentResultsRecord {
    std::vector<SummonResultEntry> info;

    static FragmentResultsRecord read(GBytesArray& in);
};

struct CreatureResultsRecord {
    std::vector<SummonResultEntry> info;

    static CreatureResultsRecord read(GBytesArray& in);
};

}  // namespace talvero
