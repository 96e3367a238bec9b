/*
 * Holds fixed tables of plain records, built at compile time, and two lookups that search them.
 * Records are tied to pictures by their image number and to the game's rules by their code, whose
 * leading digit tells props, antiques and books apart. Creatures have no stored code: their card
 * and fragment codes are computed from the image number. The lookups return pointers into the
 * tables, which stay valid for the whole run, or null when nothing matches. Currencies stand
 * apart: they share the Item record, but findItem does not search them.
 */
#pragma once

// The cast and the goods of the demo world. The art tool paints them and the sandbox deals them out.

#include <algorithm>
#include <array>
#include <string_view>

namespace talvero::content {

/// Career bits.
inline constexpr int kBreaker = 1, kSlayer = 2, kCaster = 4, kAnyCareer = 7;

// The career is a set of bits, so a creature can have several: the row with image 125 holds
// kBreaker | kSlayer, which is 3. Test it with &, not with ==. Quality has to stay within 1 to 7,
// the range for which qualityColor has a colour.
struct Creature {
    int image;  ///< "role/c<image>.bpng"
    std::string_view title, name, emoji;
    int quality, career;

    // Image 101 gives 10,010,101. That has the same leading digit as a prop but lies below the
    // first prop code, 10,020,001, so the two do not meet while image numbers stay this small.
    constexpr int cardCode() const { return 10'010'000 + image; }
    // Image 101 gives 40,000,101, whose leading digit 4 is outside the three kinds of mainType.
    // Neither cards nor fragments have rows in the item tables, so findItem returns null for them.
    constexpr int fragmentCode() const { return 40'000'000 + image; }
};

// elementOf in effects.h takes pictures of creatures and monsters through one list of numbers, so
// a monster must not reuse a creature's image. A new one that is not listed there fights as Blade.
struct Monster {
    int image;
    std::string_view title, name, emoji;
    int sizeClass;  ///< 0 to 2 are ordinary figures, 3 and 4 large ones
};

struct Npc {
    int image;
    std::string_view name, emoji;
};

// The rows below fill the fields by position, so a field that is moved or inserted here shifts the
// values in all the item tables.
struct Item {
    // The digit in the ten millions is the kind: 20000138 / 10,000,000 is 2, an antique, and
    // 11030049 gives 1, a prop. Currencies carry 0, so their mainType is 0 and their code does not
    // tell them apart.
    int code;
    int image;  ///< "icon/<image>.jpg"
    std::string_view name, emoji;
    int quality;
    std::string_view description;
    // Last and with a default, so that rows without a feature can leave it out, as the energy
    // potion does.
    int useTarget = 0;  ///< the feature that using a prop opens (1 to 8), or 0

    /// 1 prop, 2 antique, 3 book.
    constexpr int mainType() const { return code / 10'000'000; }
};

/// Ordered by quality.
inline constexpr auto kCreatures = std::to_array<Creature>({
    {101, "草间", "跳跳兔", "🐇", 1, kSlayer},
    {102, "荷塘", "鼓腮蛙", "🐸", 1, kCaster},
    {103, "松果", "栗尾鼠", "🐿️", 1, kSlayer},
    {104, "棘甲", "团团猬", "🦔", 1, kBreaker},
    {105, "报晓", "锦羽鸡", "🐓", 2, kSlayer},
    {106, "浅滩", "铁钳蟹", "🦀", 2, kBreaker},
    {107, "花信", "梦粉蝶", "🦋", 2, kCaster},
    {108, "溪石", "抱贝獭", "🦦", 2, kCaster},
    {109, "撞山", "獠牙彘", "🐗", 2, kBreaker},
    {110, "赤焰", "灵尾狐", "🦊", 3, kCaster},
    {111, "玄甲", "镇水龟", "🐢", 3, kBreaker},
    {112, "啸月", "苍原狼", "🐺", 3, kSlayer},
    {113, "守夜", "明瞳鸮", "🦉", 3, kCaster},
    {114, "盘角", "踏岩羊", "🐏", 3, kBreaker},
    {115, "攀云", "通臂猿", "🐒", 3, kSlayer},
    {116, "竹海", "墨玉熊", "🐼", 4, kBreaker},
    {117, "衔芝", "九色鹿", "🦌", 4, kCaster},
    {118, "逐影", "金钱豹", "🐆", 4, kSlayer},
    {119, "碧鳞", "青竹蛇", "🐍", 4, kSlayer},
    {120, "踏浪", "灵音豚", "🐬", 4, kCaster},
    {121, "裂地", "独角犀", "🦏", 4, kBreaker},
    {122, "凌霄", "破风鹰", "🦅", 5, kSlayer},
    {123, "千目", "翠屏雀", "🦚", 5, kCaster},
    {124, "撼岳", "长牙象", "🐘", 5, kBreaker},
    {125, "追电", "赤骥", "🐎", 5, kBreaker | kSlayer},
    {126, "映雪", "云鹄", "🦢", 5, kCaster},
    {127, "沉渊", "八臂蛸", "🐙", 5, kSlayer | kCaster},
    {128, "镇山", "啸林虎", "🐅", 6, kSlayer},
    {129, "金鬃", "狻猊", "🦁", 6, kBreaker | kSlayer},
    {130, "北冥", "吞海鲲", "🐋", 6, kBreaker | kCaster},
    {131, "落霞", "丹羽鸾", "🦩", 6, kCaster},
    {132, "太古", "冰原犸", "🦣", 6, kBreaker},
    {133, "行雨", "苍龙", "🐉", 7, kAnyCareer},
    {134, "瑞光", "玉麒麟", "🦄", 7, kBreaker | kCaster},
    {135, "洪荒", "霸王蜥", "🦖", 7, kBreaker | kSlayer},
    {136, "司辰", "烛龙", "🐲", 7, kSlayer | kCaster},
});

/// Ordered by size class.
inline constexpr auto kMonsters = std::to_array<Monster>({
    {201, "迷雾", "毒伞菇", "🍄", 0},
    {202, "洞窟", "夜啼蝠", "🦇", 0},
    {203, "荒仓", "硕鼠", "🐀", 0},
    {204, "枯林", "织网蛛", "🕷️", 1},
    {205, "流沙", "赤尾蝎", "🦂", 1},
    {206, "古冢", "游魂", "👻", 1},
    {207, "泥沼", "铁背鳄", "🐊", 2},
    {208, "蛮岭", "巨力猩", "🦍", 2},
    {209, "黑风", "山魈王", "👹", 3},
    {210, "赤面", "噬云魔", "👺", 3},
    {211, "怒涛", "覆海鲨", "🦈", 4},
    {212, "亘古", "石魔像", "🗿", 4},
});

// Several of these emoji are joined from more than one code point, such as a figure and a sign, so
// they must be handled as whole strings and never cut into characters.
inline constexpr auto kNpcs = std::to_array<Npc>({
    {301, "引路仙小岚", "🧚‍♀️"},
    {302, "白石村长", "👴"},
    {303, "云游道人", "🧙‍♂️"},
    {304, "药婆婆", "👵"},
    {305, "珀光公主", "👸"},
    {306, "无名影客", "🥷"},
    {307, "阿禾", "🧑‍🌾"},
    {308, "鲛人汐", "🧜‍♀️"},
});

// Codes that the rules of the game refer to.
inline constexpr int kJuniorPill = 10020001, kAdvancedPill = 10020002, kCultivationPill = 10020003,
                     kChatHorn = 10020004, kPurpleStone = 10020005, kBlueStone = 10020006, kLadderToken = 10020007,
                     kSummonStone = 10020008, kWheelTicket = 10020009, kBossToken = 10020010, kEnergyPotion = 10020011,
                     kSilverBag = 10020012, kGoldBag = 10020013, kGuildToken = 10020014, kWoodenBox = 10030001,
                     kSilverBox = 10030002, kGoldenBox = 10030003, kNoviceGift = 10030004, kGrowthGift = 10030005,
                     kVipGift = 10030006, kFestivalGift = 10030007, kMusket = 20000138, kAntiqueEssence = 20000999,
                     kBookEssence = 30000999, kLuckySachet = 11030049;

// Pictures of what is awarded but never lies in the pack.
inline constexpr int kSilverImage = 500, kGoldImage = 501, kEnergyImage = 512, kExperienceImage = 515;

/// Awards that are counted on the player, not stored: they have a picture but no code.
inline constexpr auto kCurrencies = std::to_array<Item>({
    {0, kSilverImage, "银币", "🪙", 2, "通行各地的钱币。"},
    {0, kGoldImage, "金币", "🪙", 4, "珍贵的钱币，可在商城使用。"},
    {0, kEnergyImage, "活力", "⚡", 4, "挑战关卡时消耗。"},
    {0, kExperienceImage, "阅历", "🌟", 2, "积累阅历可提升等级。"},
});

// The rows follow neither code nor image strictly: 502 comes after 509. Lookups scan from the
// front, so they do not need an order, but a code must occur once across props, antiques and
// books, since the first match wins.
inline constexpr auto kProps = std::to_array<Item>({
    {kJuniorPill, 508, "初级吞噬丹", "🟢", 1, "吞噬契兽时使用，可获得80%经验。", 1},
    {kAdvancedPill, 509, "高级吞噬丹", "🟠", 2, "吞噬契兽时使用，可获得100%经验。", 1},
    {kCultivationPill, 502, "培养丹", "💊", 3, "培养契兽，提升它的属性。", 2},
    {kChatHorn, 503, "传音号角", "📯", 2, "在世界频道发言时使用。", 3},
    {kPurpleStone, 504, "紫星石", "🔮", 4, "高塔深处的星石，可兑换珍宝。", 8},
    {kBlueStone, 505, "蓝星石", "💎", 3, "高塔中的星石，可兑换宝物。", 8},
    {kLadderToken, 506, "天梯战书", "⚔️", 3, "增加天梯的挑战次数。", 4},
    {kSummonStone, 507, "唤灵券", "🧿", 4, "凭它可唤来共鸣契兽的碎片。", 5},
    {kWheelTicket, 510, "转盘券", "🎟️", 3, "可转动一次幸运转盘。", 6},
    {kBossToken, 511, "讨伐令", "🚩", 4, "挑战高塔首领的凭证。", 7},
    {kEnergyPotion, 513, "活力仙露", "🍶", 3, "饮下后恢复活力。"},
    {kSilverBag, 514, "银币袋", "👝", 2, "打开可获得一笔银币。"},
    {kGoldBag, 516, "金币袋", "💰", 5, "打开可获得一笔金币。"},
    {kGuildToken, 517, "公会令", "🎖️", 4, "公会功勋的信物。"},
    {kWoodenBox, 520, "桐木宝箱", "📦", 2, "装着几件寻常的宝物。"},
    {kSilverBox, 521, "秘银宝箱", "🧰", 4, "装着几件稀有的宝物。"},
    {kGoldenBox, 522, "鎏金宝匣", "👑", 6, "装着几件绝世的宝物。"},
    {kNoviceGift, 523, "新手礼包", "🎁", 3, "为初次远行准备的行囊。"},
    {kGrowthGift, 524, "成长礼包", "🎒", 4, "助契兽成长的丹药与银币。"},
    {kVipGift, 525, "贵宾礼包", "💝", 6, "献给贵宾的厚礼。"},
    {kFestivalGift, 526, "节庆红包", "🧧", 5, "讨个好彩头。"},
    {kLuckySachet, 527, "锦鲤香囊", "🎏", 2, "幸运转盘的彩头，打开可得一份小礼。"},
});

/// Ordered by quality, the essence last.
inline constexpr auto kAntiques = std::to_array<Item>({
    {20000101, 601, "猎户短弓", "🏹", 1, "山中猎户代代相传的短弓。"},
    {20000102, 602, "开山斧", "🪓", 1, "斧刃虽钝，仍能劈开顽石。"},
    {20000103, 603, "醒神铃", "🔔", 2, "铃声清越，可乱敌心神。"},
    {20000104, 604, "青锋匕", "🗡️", 2, "薄如柳叶，出手无声。"},
    {kMusket, 605, "火枪", "🧨", 3, "来自远方的火器，一响惊山。"},
    {20000105, 606, "玄铁盾", "🛡️", 3, "以玄铁铸成，坚不可摧。"},
    {20000106, 607, "引魂灯", "🏮", 4, "灯火所照之处，邪祟退散。"},
    {20000107, 608, "流云扇", "🪭", 4, "轻轻一扇，风起云涌。"},
    {20000108, 609, "照影镜", "🪞", 5, "能照出万物的本相。"},
    {20000109, 610, "震天鼓", "🥁", 5, "鼓声如雷，三军辟易。"},
    {20000110, 611, "分海戟", "🔱", 6, "一戟挥出，沧海两分。"},
    {20000111, 612, "乾坤壶", "🏺", 7, "壶中自有日月。"},
    {kAntiqueEssence, 613, "古物精华", "💠", 5, "供古物吞噬，可获得大量经验。"},
});

/// Ordered by quality, the essence last.
inline constexpr auto kBooks = std::to_array<Item>({
    {30000101, 701, "强身诀", "📗", 1, "入门的吐纳之法，强健体魄。"},
    {30000102, 702, "疾行录", "📘", 2, "记载着轻身疾行的步法。"},
    {30000103, 703, "铁壁经", "📙", 3, "修成之后，刀枪难入。"},
    {30000104, 704, "烈火篇", "📕", 3, "字里行间似有火光跳动。"},
    {30000105, 705, "百草谱", "📒", 4, "尝遍百草写成的医书。"},
    {30000106, 706, "破军策", "📓", 5, "名将留下的兵法残卷。"},
    {30000107, 707, "山海图志", "🗺️", 6, "绘尽山海间的奇珍异兽。"},
    {30000108, 708, "无字天书", "📜", 7, "有缘者方能读懂。"},
    {kBookEssence, 709, "古籍精华", "📚", 5, "供古籍吞噬，可获得大量经验。"},
});

/// The creature with this picture, or null.
constexpr const Creature* findCreature(int image) {
    // Binding the result to a pointer relies on the iterators of std::array being plain pointers,
    // as they are in libstdc++ and libc++.
    const auto* found = std::find_if(kCreatures.begin(), kCreatures.end(), [=](auto& c) { return c.image == image; });
    // The end of the table is not an element, so it is turned into null, which callers have to
    // check before they use the result.
    return found == kCreatures.end() ? nullptr : found;
}

/// The prop, antique or book with this code, or null.
constexpr const Item* findItem(int code) {
    // Generic because the three tables differ in length, and the length is part of an array's
    // type.
    const auto in = [code](const auto& items) -> const Item* {
        const auto* found = std::find_if(items.begin(), items.end(), [=](auto& item) { return item.code == code; });
        return found == items.end() ? nullptr : found;
    };
    // The tables are tried in turn. For 20000138 the props give null and the antiques give the
    // musket, with picture 605. Code 0 matches nothing, as the currencies are not among the tables
    // tried.
    if (const Item* prop = in(kProps)) return prop;
    if (const Item* antique = in(kAntiques)) return antique;
    return in(kBooks);
}

}  // namespace talvero::content
