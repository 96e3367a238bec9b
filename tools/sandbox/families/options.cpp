// What the options screen leads to: gift codes and the picture book.

#include <map>
#include <set>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

// Keys are matched whole and by exact spelling, so a code typed in lower case finds nothing.
const std::map<std::string, Rewards> kGiftCodes = {
    {"TALVERO", {{kGold, 200}, {content::kFestivalGift}}},
    {"岚珀纪", {{kSilver, 8888}, {content::kEnergyPotion, 2}}},
};

struct GiftCodeState {
    std::set<std::string> redeemed;
};

void redeem(Session& session, Reader& in) {
    // The reply goes out before the code is judged, so the request is answered whether a notice or
    // an award follows.
    const auto gift = kGiftCodes.find(in.utf());
    session.reply();
    if (gift == kGiftCodes.end()) return session.notice("礼品码无效，试试 TALVERO");
    // The insert both tests and marks: it fails for a code already in the set, so a second try
    // gets a notice and no award.
    if (!session.world.state<GiftCodeState>().redeemed.insert(gift->first).second) {
        return session.notice("这个礼品码已经领取过了");
    }
    session.award(gift->second);
}

void viewPictureBook(Session& session, Reader&) {
    Writer out;
    out.i32(std::ssize(content::kCreatures));
    for (const content::Creature& creature : content::kCreatures) {
        const Kind kind = kindOf(creature.cardCode());
        // Each kind is listed, owned or not, and the closing flag tells whether the player has one
        // now.
        out.i32(kind.code).utf(kind.name).i8(kind.quality).i16(kind.image).flag(session.player.countOf(kind.code) > 0);
    }
    session.reply(out);
}

}  // namespace

void installOptions(Registry& registry) {
    registry.on(TYPE_ACTION, CMD_ACTION_GET_CODE, redeem);
    registry.on(TYPE_PET, PET_PIC_VIEW, viewPictureBook);
}

}  // namespace talvero::sandbox
