/*
 * Lays one creature out as a column and rebuilds it from nothing on each call of `show`. The upper
 * part, down to the skill orbs, stands at fixed places; below it the texts vary in length, so y is
 * handed on from block to block, and where the last one ends sets the scroll height. What differs
 * between the screens that use the sheet comes from `style_`.
 */
#include "game/creatures/attribute_sheet.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/creatures/creature_parts.h"
#include "widgets/counters.h"
#include "widgets/description_text.h"

namespace talvero {
namespace {

constexpr double kMiddle = 286, kMargin = 6, kTextWidth = 560;
constexpr double kOrbsTop = 456;
constexpr std::string_view kPlainOrb = "102.png", kUltimateOrb = "103.png", kInnateOrb = "104.png";

// Four orbs are drawn whatever the length: an order of 1, 2 gives innate, ultimate, plain, plain,
// and any other kind is plain too.
void addSkillOrder(Scope& ui, const std::vector<int>& order) {
    ui.label("技能顺序", F25).at({16, kOrbsTop + 2});
    for (std::size_t step = 0; step < 4; ++step) {
        const int kind = step < order.size() ? order[step] : 0;
        ui.icon(kind == 1 ? kInnateOrb : kind == 2 ? kUltimateOrb : kPlainOrb).at({130 + 52 * step, kOrbsTop});
    }
}

/// Returns where the blocks end.
double addSkills(Scope& ui, const PetRecord& pet, double y) {
    const auto block = [&](std::string_view orb, std::string_view heading, std::string_view text,
                           std::string_view whenEmpty) {
        // The hint stands in for a missing text, and the block's height moves y on to the next
        // one.
        y += ui.add<skillTip>(orb, heading, text.empty() ? whenEmpty : text).at({kMargin, y}).height();
    };
    block(kInnateOrb, "天生技能", pet.initiaciveSkillDesp, "");
    block(kUltimateOrb, "必杀技能", pet.KillSkillDesp, "装备古物获得必杀技能");
    block("", "被动技能", pet.unactiveSkillDesp, "装备古籍获得被动技能");
    return y;
}

}  // namespace

skillTip::skillTip(std::string_view orb, std::string_view heading, std::string_view text) {
    // Added first to lie under the rest, but sized last, when the text has been measured: a
    // description 50 high gives a block of 116 and a backdrop of 112, which leaves a gap of 4
    // before the next block.
    GBitmap& backdrop = icon("41.png");
    if (!orb.empty()) icon(orb).at({10, 10});
    label(heading, F25).at({orb.empty() ? 40 : 50, 12});
    const Rect description = add<ShuoMingTip>(text).at({40, 50}).bounds();
    const Size size{kTextWidth, 66 + std::max(description.h, 30.0)};
    backdrop.setSize({size.w, size.h - 4});
    setSize(size);
}

AttributeSheet::AttributeSheet(Style style) : ScrollController({33, 290, 577, 565}), style_(std::move(style)) {}

void AttributeSheet::show(const PetRecord& pet) {
    Scope& ui = content();
    ui.clear();
    ui.icon("101.jpg");
    ui.picture(roleUrl(pet.imageID)).centredAt({kMiddle, 134});
    ui.label(fullName(pet.title, pet.name), F6).fitted(320).centredAt({kMiddle, 276});
    if (pet.gameID != 0) addSlots(ui, pet);
    addFigures(ui, pet);
    addSkillOrder(ui, pet.skillOrder);

    double y = addSkills(ui, pet, kOrbsTop + 50);
    y = setGongMing(ui, pet, ui.label("共鸣", F8).at({kMargin, y + 5}).bounds().bottom());
    y = ui.label(style_.introHeading, F8).at({kMargin, y + 25}).bounds().bottom();
    y = ui.label(pet.descrip).wrapped(kTextWidth).at({kMargin, y}).bounds().bottom();
    setScrollContainerH(y + kMargin);
}

void AttributeSheet::addSlots(Scope& ui, const PetRecord& pet) const {
    const auto addSlot = [&](int mainType, std::string_view caption, int wornID, double x) {
        ItemSlot& slot = ui.add<ItemSlot>(ItemSlot::Plus::WhileEmpty, caption).at({x, 110});
        slot.show(packStore().item(wornID));
        slot.onTap([this, mainType] { callIfSet(style_.onSlotTap, mainType); });
    };
    addSlot(GameConfig::TYPE_ANTIQUE, "古物", pet.equItemID, 36);
    addSlot(GameConfig::TYPE_BOOK, "古籍", pet.equBookID, 430);
}

void AttributeSheet::addFigures(Scope& ui, const PetRecord& pet) const {
    constexpr double kLeft = 16, kCentre = 250, kRight = 420, kTop = 312, kLine = 36;
    const int logos = style_.careerLogos ? ui.add<CareerLogo>(pet.career).at({kLeft + 2, kTop}).count() : 0;
    // Without logos the name starts at 16 and may be 226 wide; with them it starts 4 after the
    // last pitch and gets less room, so that it stays 8 short of the middle column.
    const double careerX = kLeft + logos * CareerLogo::kPitch + (logos > 0 ? 4 : 0);
    ui.label(GameConfig::careerName(pet.career)).fitted(kCentre - careerX - 8).at({careerX, kTop});
    addFigure(ui, {kCentre, kTop}, "星级", pet.quality);
    addFigure(ui, {kRight, kTop}, "战力", pet.fightPower).fitted(88);

    const Rect level = addFigure(ui, {kLeft, kTop + kLine}, "等级", pet.level).fitted(60).bounds();
    // Placed from the fitted level text, so a longer number pushes the bar to the right.
    GProgressBar& bar = ui.add<GProgressBar>().at({level.right() + 20, level.y + 6});
    bar.setPercentBar(experienceFill(pet.exp, pet.maxExp)).barText.fitted(232);
    addFigure(ui, {kRight, kTop + kLine}, "潜力", levelText(pet.potentialLV)).fitted(88);

    addFigure(ui, {kLeft, kTop + 2 * kLine}, "生命", pet.life);
    addFigure(ui, {kCentre, kTop + 2 * kLine}, "体力", pet.energy);
    addFigure(ui, {kLeft, kTop + 3 * kLine}, "武力", pet.force);
    addFigure(ui, {kCentre, kTop + 3 * kLine}, "智力", pet.intelligence);
}

double AttributeSheet::setGongMing(Scope& ui, const PetRecord& pet, double y) const {
    for (const ResonanceRecord& resonance : pet.ResonateAttDes) {
        // Nameless entries take no room; if there are no others, y comes back as it was.
        if (resonance.name.empty()) continue;
        const bool active = resonance.propertyType > 0;
        // Name and effect are escaped because the line is parsed as markup; the separator is not,
        // so a style has to give it as markup.
        const std::string line =
            fmt::format("<font color='{}'>{}{}</font>{}", active ? "#007130" : "#000000", escapeMarkup(resonance.name),
                        style_.resonanceSeparator, escapeMarkup(resonance.desp));
        y = ui.markup(line, active ? F18 : F9).wrapped(kTextWidth).at({kMargin, y + 5}).bounds().bottom();
    }
    return y;
}

}  // namespace talvero
