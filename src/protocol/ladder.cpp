/*
 * Decodes the arena ladder's replies: standings, fights, rewards and the item for attempts.
 * `LadderStanding` is the part shared by the rows and the player's own entry, and both build on it
 * as a base. Where the wire order differs from the order in which bases and members are
 * initialised, a value is read into a local first.
 */
#include "protocol/ladder.h"

namespace talvero {

LadderStanding LadderStanding::read(GBytesArray& in) {
    return {.iconID = in.i16(),
            .quality = in.i8(),
            .sortRank = in.i32(),
            .name = in.utf(),
            .expLV = in.i16(),
            .fightPower = in.i32(),
            .everyIntegrate = in.i32()};
}

// The id comes before the standing on the wire, but the base has to be initialised first. Reading
// both inside the braces would swap them.
LadderRowRecord LadderRowRecord::read(GBytesArray& in) {
    std::string playerID = in.utf();
    return {LadderStanding::read(in), std::move(playerID)};
}

LadderAttempts LadderAttempts::read(GBytesArray& in) {
    return {.maxFightCounts = in.i8(), .curFightCounts = in.i8()};
}

// The points held lie between the data of the two bases, so they are read after the standing and
// before the attempts, then placed last.
LadderSelfRecord LadderSelfRecord::read(GBytesArray& in) {
    LadderStanding standing = LadderStanding::read(in);
    const int curIntegrate = in.i32();
    return {std::move(standing), LadderAttempts::read(in), curIntegrate};
}

// Four lists, each with its own 8-bit count, come before the player's entry. An empty list still
// sends its count.
LadderRecord LadderRecord::read(GBytesArray& in) {
    return {.teams = in.list<LadderRowRecord>(in.i8()),
            .attacks = in.list<LadderRowRecord>(in.i8()),
            .toFights = in.list<LadderRowRecord>(in.i8()),
            .belows = in.list<LadderRowRecord>(in.i8()),
            .selfInfo = LadderSelfRecord::read(in)};
}

// The attempts follow the battle, so `BattleRecord::read` must consume its part exactly.
LadderFightReply LadderFightReply::read(GBytesArray& in) {
    return {.battle = BattleRecord::read(in), .curFightCounts = in.i8()};
}

LadderRewardRecord LadderRewardRecord::read(GBytesArray& in) {
    return {.exchangeID = in.i32(),
            .imageID = in.i16(),
            .towerName = in.utf(),
            .consumeIntegrate = in.i32(),
            .desp = in.utf()};
}

LadderRewardList LadderRewardList::read(GBytesArray& in) {
    return {in.list<LadderRewardRecord>(in.i32())};
}

LadderExchangeResultRecord LadderExchangeResultRecord::read(GBytesArray& in) {
    return {.code = in.i32(),
            .name = in.utf(),
            .quality = in.i8(),
            .counts = in.i32(),
            .imageID = in.i16(),
            .desp = in.utf(),
            .curIntegrate = in.i32(),
            .obtainCounts = in.i32()};
}

AttemptsItemRecord AttemptsItemRecord::read(GBytesArray& in) {
    return {.code = in.i32(),
            .itemName = in.utf(),
            .quality = in.i8(),
            .imageID = in.i16(),
            .itemCounts = in.i32(),
            .itemDesp = in.utf()};
}

}  // namespace talvero
