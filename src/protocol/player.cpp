/*
 * Decodes what the server tells about the player, the home screen, dialogues and level-ups into
 * plain records. Larger records are built from the readers of smaller ones, called where their
 * block stands in the message. Reads inside braces run from left to right, so the order of the
 * initializers is the message's order.
 */
#include "protocol/player.h"

#include <cmath>

#include "platform/numbers.h"

namespace talvero {
namespace {

// Text that is no number, as well as infinity or NaN, becomes 0, so both experience fields are
// finite.
double readExperience(GBytesArray& in) {
    const double value = parseNumber<double>(in.utf()).value_or(0);
    return std::isfinite(value) ? value : 0;
}

}  // namespace

EnergyRecord EnergyRecord::read(GBytesArray& in) {
    return {.cur_life = in.i32(), .max_life = in.i32(), .backTime = in.i32()};
}

PlayerBaseRecord PlayerBaseRecord::read(GBytesArray& in) {
    PlayerBaseRecord player;
    player.expLevel = in.i16();
    player.vipLevel = in.i32();
    player.name = in.utf();
    player.career = in.i8();
    player.sex = in.i8();
    player.guideStep = in.i8();
    player.gold = in.i32();
    player.money = in.i32();
    player.cur_exp = readExperience(in);
    player.max_exp = readExperience(in);
    // Assigns only the energy part, through its base type, and leaves the fields read above alone.
    static_cast<EnergyRecord&>(player) = EnergyRecord::read(in);
    return player;
}

HomeBuildingRecord HomeBuildingRecord::read(GBytesArray& in) {
    return {.id = in.i16(), .urlID = in.i16(), .posx = in.i16(), .posy = in.i16()};
}

HomeRecord HomeRecord::read(GBytesArray& in) {
    return {.player = PlayerBaseRecord::read(in),
            .mapBtns = in.list<HomeBuildingRecord>(in.i8()),
            .globalDatas = {in.i32(), in.i32(), in.i32(), in.i32(), in.i32()}};
}

TalkPage TalkPage::read(GBytesArray& in) {
    return {.desp = in.utf(), .imageID = in.i16(), .npcName = in.utf()};
}

TalkRecord TalkRecord::read(GBytesArray& in) {
    return {.NPC_ID = in.i16(), .NPC_url = in.i16(), .talk = in.list<TalkPage>(in.i8())};
}

DailyResetRecord DailyResetRecord::read(GBytesArray& in) {
    return {.maxFightCounts = in.i8(), .curFightCounts = in.i8()};
}

LevelUpRecord LevelUpRecord::read(GBytesArray& in) {
    return {.expLv = in.utf(),
            .energyBack = in.utf(),
            .abledTeamCounts = in.i8(),
            .rewardGold = in.i32(),
            .rewardMoney = in.i32(),
            .newModelCode = in.i8()};
}

}  // namespace talvero
