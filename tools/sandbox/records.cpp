/*
 * Turns world state into the field sequences of the sandbox's messages. Each builder only reads
 * its arguments and returns a Writer, which a caller splices into a larger body or sends as it is.
 * Small records nest in larger ones: energy closes the player record, resonances sit inside the
 * creature record, and the icon builders feed the award entries. Order and width of the fields are
 * the format, so a change to a shared builder alters each message that contains it.
 */
#include "sandbox/records.h"

#include <fmt/format.h>

namespace talvero::sandbox {
namespace {

// More lines than there are partners: a record has seven entries, and those past the three named
// ones are filled with blanks.
constexpr int kResonanceLines = 7;

// The career is tested as a bit mask, so one with both bits gets the caster's skill because that
// test comes first.
std::string innateSkill(const Creature& creature) {
    if (creature.career & content::kCaster) return "灵爆：以法术溅射两个敌人";
    if (creature.career & content::kSlayer) return "突袭：点杀后排的一个敌人";
    return "横扫：重击前排的三个敌人";
}

/// A resonance is active while its partner is owned.
Writer resonances(const Player& owner, const Creature& creature) {
    constexpr const char* kNames[kResonancePartners] = {"同气连枝", "并肩而战", "心有灵犀"};
    Writer out;
    for (int line = 0; line < kResonanceLines; ++line) {
        if (line >= std::ssize(kNames)) {
            out.utf("").utf("").i32(0);
            continue;
        }
        const auto& partner = creature.partner(line);
        out.utf(kNames[line]).utf(fmt::format("拥有{}时产生共鸣", partner.name));
        out.i32(owner.countOf(partner.cardCode()) > 0);
    }
    return out;
}

// The prefix shared by the icon records and the creature entry of the award list.
Writer pictured(const Kind& kind) {
    return Writer().i16(kind.image).utf(kind.name).i8(kind.quality);
}

}  // namespace

Writer playerBaseRecord(const World& world) {
    const Player& player = world.player;
    Writer out;
    out.i16(player.level).i32(player.vip).utf(player.name).i8(player.career).i8(player.sex).i8(player.guideStep);
    out.i32(player.gold).i32(player.silver).decimal(player.exp).decimal(player.maxExp());
    return out.append(energyRecord(world));
}

Writer energyRecord(const World& world) {
    // Session::advanceTo leaves nextRefill later than now, so the countdown it produces is above
    // zero.
    return Writer().i32(world.player.energy).i32(world.player.maxEnergy()).i32(world.nextRefill - world.now);
}

Writer petRecord(const Player& owner, const Creature& creature) {
    const Stats stats = owner.statsOf(creature);
    const Kind kind = kindOf(creature.code);
    const Item* antique = owner.item(creature.antiqueId);
    const Item* book = owner.item(creature.bookId);
    Writer out;
    out.i32(creature.id).i32(creature.code).flag(creature.isMain).utf(creature.name).i8(creature.quality);
    // The power is derived from the stats sent below, with integer division: life 104, energy 10,
    // force 20 and intelligence 5 give 20 + 10 + 50 = 80.
    out.i32(stats.power()).i16(creature.image).i16(creature.career).i8(creature.slot).flag(creature.locked);
    out.i16(creature.level).decimal(creature.exp).decimal(creature.maxExp());
    out.i32(stats.life).i32(stats.energy).i32(stats.force).i32(stats.intelligence);
    out.i16(creature.potential).i32(kind.price()).i32(creature.antiqueId).i32(creature.bookId);
    out.utf(innateSkill(creature));
    // With no antique or book the text is sent empty rather than left out, so the fields after it
    // keep their places.
    out.utf(antique ? fmt::format("{}：发动必杀一击", antique->kind().name) : "");
    out.utf(book ? fmt::format("{}：{}", book->kind().name, book->effect()) : "");
    out.i8(4).i8(0).i8(1).i8(0).i8(antique ? 2 : 0);
    out.append(resonances(owner, creature));
    out.utf(creature.isMain ? "被英雄之魂选中的旅人。" : kind.description);
    return out.flag(!creature.isMain && creature.quality >= 3);
}

Writer itemRecord(const Player& owner, const Item& item) {
    const Kind kind = item.kind();
    // The guild token is a prop, but the one that is marked as not usable.
    const bool usable = kind.type == MainType::Prop && item.code != content::kGuildToken;
    Writer out;
    out.i32(item.id).i8(static_cast<int>(kind.type)).i8(0).i32(item.code).utf(kind.name).i16(item.level);
    out.i8(kind.quality).i32(item.count).i16(kind.image).utf(kind.description);
    out.i16(kind.wearable() ? content::kAnyCareer : -1).flag(usable).flag(item.locked).i32(kind.price()).flag(usable);
    // The tail depends on the type byte sent near the start: fragments, wearables and props each
    // have their own, and other types end here. A fragment's kind must point to its creature,
    // which is dereferenced.
    if (kind.type == MainType::Fragment) {
        out.i32(kind.creature->cardCode()).i32(kind.summonCount()).i32(kind.summonSilver());
        out.i32(kind.breakthroughCount()).i32(kind.breakthroughSilver());
    } else if (kind.wearable()) {
        out.utf(wearerText(owner, item)).decimal(item.exp).decimal(item.maxExp()).utf(item.effect());
    } else if (kind.type == MainType::Prop) {
        out.i8(kind.useTarget).i8(0);
    }
    return out;
}

std::string wearerText(const Player& owner, const Item& item) {
    const Creature* wearer = owner.wearerOf(item.id);
    if (!wearer) return "";
    // The main creature's name is just the player's, so the prefix gives it the "title·name" form
    // of the others.
    return wearer->isMain ? "主角·" + wearer->name : wearer->name;
}

Writer talkRecord(int npcId, int npcImage, const std::vector<TalkPage>& pages) {
    Writer out;
    out.i16(npcId).i16(npcImage).i8(std::ssize(pages));
    // Speech goes first and speaker last, the reverse of the order in TalkPage.
    for (const TalkPage& page : pages) out.utf(page.speech).i16(page.image).utf(page.speaker);
    return out;
}

Writer iconRecord(int code) {
    return pictured(kindOf(code)).i32(code);
}

Writer countedIconRecord(Reward reward) {
    return iconRecord(reward.code).i32(reward.count);
}

Writer codeFirstIconRecord(Reward reward) {
    const Kind kind = kindOf(reward.code);
    return Writer().i32(kind.code).utf(kind.name).i8(kind.quality).i32(reward.count).i16(kind.image);
}

Writer awardEntryRecord(Reward reward) {
    // The leading number tells which layout follows. Currencies and experience carry only an
    // amount, so 500 silver becomes 3, 500. Codes without a case go on to the catalogue lookup
    // below.
    switch (reward.code) {
        case kGold: return Writer().i32(2).i32(reward.count);
        case kSilver: return Writer().i32(3).i32(reward.count);
        case kEnergy: return Writer().i32(5).i32(reward.count);
        case kExperience: return Writer().i32(6).i32(reward.count);
    }
    const Kind kind = kindOf(reward.code);
    // Unlike the general entry below, a creature's has no code between quality and count.
    if (kind.type == MainType::Creature) return Writer().i32(4).append(pictured(kind)).i32(reward.count);
    return Writer().i32(1).append(countedIconRecord(reward));
}

}  // namespace talvero::sandbox
