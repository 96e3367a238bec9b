// The tower's hub: its record, auto-fight, the star-stone exchange and the ranking.

#include "sandbox/families/tower.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/families/tower_boss.h"

namespace talvero::sandbox {
namespace {

using namespace content;

struct Offer {
    int code;
    Reward price;
};
/// An offer's id is its place here, from 1.
constexpr Offer kOffers[] = {
    {kCultivationPill, {kBlueStone, 2}},
    {kBossToken, {kBlueStone, 5}},
    {kAdvancedPill, {kBlueStone, 12}},
    {kCreatures[21].fragmentCode(), {kPurpleStone, 4}},
    {kAntiqueEssence, {kPurpleStone, 10}},
    {kGoldenBox, {kPurpleStone, 25}},
    {kCreatures[27].cardCode(), {kPurpleStone, 50}},
};

// Both the hub's reply and pushTowerInfo send this record, so a change to its order of fields
// reaches both messages. The attempts left come before the maximum.
Writer infoRecord(const TowerState& tower) {
    return Writer()
        .i8(tower.attempts)
        .i8(kTowerAttempts)
        .i32(tower.best.layer)
        .i32(tower.best.point)
        .i32(tower.stars)
        .i32(tower.autoFightLimit());
}

Writer stoneCounts(const Player& player) {
    return Writer().i32(player.countOf(kBlueStone)).i32(player.countOf(kPurpleStone));
}

void view(Session& session, Reader&) {
    if (session.player.level < kTowerLevel) return session.refuse(fmt::format("阅历达到{}级后开放通天塔", kTowerLevel));
    Writer out = infoRecord(session.world.state<TowerState>());
    out.i32(std::ssize(kOffers));
    // The id is raised before it is written, so the first offer is 1 and exchange finds it again
    // at id - 1.
    for (int id = 0; const Offer& offer : kOffers) {
        const Kind goods = kindOf(offer.code);
        const Kind stone = kindOf(offer.price.code);
        out.i32(++id).i32(goods.code).utf(goods.name).i8(goods.quality).i16(goods.image);
        out.utf(goods.creature
                    ? fmt::format("{}星{}", goods.quality, goods.type == MainType::Fragment ? "契兽的碎片。" : "契兽。")
                    : goods.description);
        out.utf(fmt::format("{}$每件需要{}颗{}。", goods.description, offer.price.count, stone.name));
        out.i32(stone.code).i32(offer.price.count).i16(stone.image);
    }
    session.reply(out.append(stoneCounts(session.player)));
}

void exchange(Session& session, Reader& in) {
    const int id = in.i32();
    const int count = in.i32();
    // These bounds must hold before the table is read. The limit on count also keeps the product
    // below small: the dearest offer costs 50, so at most 50 × 9999 = 499950, far within an int.
    if (id < 1 || id > std::ssize(kOffers) || count < 1 || count > 9999) return session.refuse("无法兑换");
    const auto [code, price] = kOffers[id - 1];
    if (!session.spend({price.code, price.count * count})) return;
    session.grant({code, count});
    session.reply(stoneCounts(session.player));
    session.notice(fmt::format("获得{}×{}", kindOf(code).name, count));
}

void autoFight(Session& session, Reader&) {
    auto& tower = session.world.state<TowerState>();
    const int floors = tower.autoFightLimit();
    if (floors == 0) return session.refuse("先亲自通过一层，才能自动挑战");
    if (tower.attempts == 0) return session.refuse("今日的挑战次数已用完");
    // Taken only after both refusals, so a refused request costs no attempt.
    --tower.attempts;

    const int silver = 300 * floors;
    // With a best layer of 12 the limit is 11 floors, which brings 3300 silver, 22 blue stones, 1
    // + 11 / 3 = 4 purple stones and 11 pills. Silver stays out of this list, since the reply
    // writes it as text and gives icons to the items alone.
    const Rewards items = {{kBlueStone, 2 * floors}, {kPurpleStone, 1 + floors / 3}, {kCultivationPill, floors}};
    session.grant({kSilver, silver});
    session.grant(items);
    session.did(Deed::TowerFight);
    pushTowerInfo(session);

    const BossEvent& found = raiseBoss(session.world, session.player, session.player.level);
    Writer out;
    out.utf(fmt::format("自动挑战至{}层，获得：", floors));
    out.i32(2).utf(fmt::format("银币 {}", silver)).utf(fmt::format("在第{}层发现了{}！", floors, found.chief.name));
    out.i32(std::ssize(items));
    for (const Reward item : items)
        out.i8(static_cast<int>(kindOf(item.code).type)).i8(0).append(codeFirstIconRecord(item));
    session.reply(out.append(stoneCounts(session.player)));
}

void ranking(Session& session, Reader&) {
    struct Climber {
        const Player* player;
        TowerMark best;
        int stars;
    };
    const auto& tower = session.world.state<TowerState>();
    std::vector<Climber> climbers = {{&session.player, tower.best, tower.stars}};
    for (const Player& other : session.world.others) {
        // The marks of the others are worked out from level and id: level 30 and id 14 give layer
        // 11, point 6 and 180 stars. They stay the same between requests while those two do.
        climbers.push_back({&other, {1 + other.level / 3, 1 + other.id % 9}, 6 * other.level});
    }
    // Layer decides first, then point; stars play no part. The sort is stable and the player went
    // in first, so the player stays ahead of others with an equal mark.
    std::ranges::stable_sort(climbers, std::greater(), &Climber::best);

    Writer out;
    out.i32(std::ssize(climbers));
    std::string ownLine;
    for (int rank = 0; const auto& [player, best, stars] : climbers) {
        out.decimal(player->id)
            .utf(player->name)
            .i16(player->level)
            .i32(++rank)
            .i32(best.layer)
            .i32(best.point)
            .i32(stars);
        // The player is known by address. By now rank has been raised for this row, so the line
        // shows the place just written.
        if (player == &session.player)
            ownLine = fmt::format("我的排名:{}    层数:{} - {}    评价:{}", rank, best.layer, best.point, stars);
    }
    session.reply(out.utf(ownLine));
}

}  // namespace

TowerState::TowerState(World& world) {
    // A new player keeps the defaults, where autoFightLimit is 0 and auto-fight is refused; a
    // veteran starts with a limit of 11.
    if (!world.veteran) return;
    best = {12, 5};
    stars = 208;
}

void pushTowerInfo(Session& session) {
    session.send(TYPE_TOWER, TOWER_BASEINFO_UPDAT, infoRecord(session.world.state<TowerState>()));
}

void installTower(Registry& registry) {
    registry.on(TYPE_TOWER, TOWER_VIEW, view);
    registry.on(TYPE_TOWER, TOWER_ITEM_CHANGE, exchange);
    registry.on(TYPE_TOWER, TOWER_AUTO_FIGHT, autoFight);
    registry.on(TYPE_TOWER, TOWER_RANK_LIST_VIEW, ranking);
}

}  // namespace talvero::sandbox
