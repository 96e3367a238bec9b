/*
 * Builds the rows that lists show for single store records. The base constructor makes the icon,
 * lays the background beneath it and writes the names; the derived constructor then adds its own
 * figures through `write`. A row reads its record only while it is being built, so a changed
 * record needs a new row. Buttons are left to the owner of the list, except that a fragment row
 * makes its own and hands out the live one.
 */
#include "game/pack/pack_rows.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "widgets/counters.h"

namespace talvero {
namespace {

constexpr double kNameWidth = 150, kFigureWidth = 102;

constexpr double lineY(int line) {
    return 13 + 35 * line;
}

}  // namespace

ItemIcon& addPetIcon(Scope& ui, const PetRecord& pet) {
    return ui.creature(pet.imageID, pet.quality).setInTeamLable(pet.getIsInTeam()).setInLockLable(pet.isInLock);
}

// Fragments return early and get neither badge. A `TYPE_ITEM` record shows no lock even when its
// `isInLock` is set.
ItemIcon& addItemIcon(Scope& ui, const ItemRecord& item) {
    if (item.mainType == GameConfig::TYPE_CHIP)
        return ui.add<ItemIcon>(item.imageID, item.quality, ItemIcon::Kind::Fragment);
    const bool locked = item.isInLock && item.mainType != GameConfig::TYPE_ITEM;
    return ui.item(item.imageID, item.quality).setEquLable(item.isWorn()).setInLockLable(locked);
}

std::string shortDescription(std::string_view description) {
    return Util::shortened(description, 20, 20, "......");
}

PackElementP::PackElementP(std::string_view background, const PetRecord& pet) : image(addPetIcon(*this, pet)) {
    place(background);
    write(pet.title, kTextX, 0).fitted(kNameWidth);
    write(pet.name, kTextX, 1).fitted(kNameWidth);
}

PackElementP::PackElementP(std::string_view background, const ItemRecord& item) : image(addItemIcon(*this, item)) {
    place(background);
    const bool titled = item.mainType == GameConfig::TYPE_CHIP;
    if (titled) write(item.title, kTextX, 0).fitted(kNameWidth);
    write(item.name, kTextX, titled ? 1 : 0).fitted(kNameWidth);
}

void PackElementP::place(std::string_view background) {
    // The icon is a child already, because the `image` reference must be bound in the initialiser
    // list. Index 0 puts the background behind it.
    addChildAt(icon(background), 0);
    image.at({14, 10});
}

GTextField& PackElementP::write(std::string_view text, double x, int line, const TextFormat& format) {
    return label(text, format).at({x, lineY(line)});
}

void PackElementP::writeLevelAndStars(int level, int quality) {
    write(std::to_string(level), kFigureX, 0).fitted(50);
    label(std::to_string(quality)).topRightAt({403, lineY(0)});
}

PetElement::PetElement(const PetRecord& pet) : PackElementP("21.jpg", pet) {
    writeLevelAndStars(pet.level, pet.quality);
    write(std::to_string(pet.fightPower), kFigureX, 1).fitted(kFigureWidth);
    const CareerLogo& logos = add<CareerLogo>(pet.career).at({kTextX + 2, lineY(2)});
    // The name starts after the logos, however many there are: with two it is at 132 + 2 *
    // `kPitch`.
    write(GameConfig::careerName(pet.career), kTextX + 2 + logos.count() * CareerLogo::kPitch, 2);
}

AncientElement::AncientElement(const ItemRecord& item) : PackElementP("3.jpg", item) {
    writeLevelAndStars(item.level, item.quality);
    add<CareerLogo>(item.profession).at({kTextX + 2, lineY(2)});
    if (!item.isWorn()) return;
    write("装备于", kTextX, 1);
    const GTextField& wearerTitle = write(item.equiperTitle, 208, 1, F12).fitted(110);
    // The name follows the title directly and gets the room up to x = 432, just short of the
    // buttons at 436. If the title ends at 300, that is 132.
    write(item.equiperName, wearerTitle.bounds().right(), 1, F12).fitted(432 - wearerTitle.bounds().right());
}

PropElement::PropElement(const ItemRecord& prop) : PackElementP("2.jpg", prop) {
    write(std::to_string(prop.counts), kFigureX, 0).fitted(kFigureWidth);
    // 130 + 305 = 435, so the text stops just before the button column at 436.
    write(shortDescription(prop.descrip), kTextX, 1).wrapped(305);
}

FragmentElement::FragmentElement(const ItemRecord& fragments)
    : PackElementP("22.jpg", fragments), breaksThrough(packStore().getPetBySummonCode(fragments.fromPet) != nullptr) {
    const std::string_view summonStr = breaksThrough ? "突破" : "召唤";
    const std::int64_t needed = breaksThrough ? fragments.potentialUpCounts : fragments.summonCounts;
    // With 30 needed and 12 held, 18 are missing, and the grey button gets no pointer. With 30 or
    // more held, the result is zero or negative and the live button is kept in `summonBtn`.
    const std::int64_t missing = needed - fragments.counts;
    write(std::to_string(fragments.counts), kFigureX, 0).fitted(kFigureWidth);
    if (missing > 0) {
        write(fmt::format("还需  {} 个碎片{}契兽", missing, summonStr), kTextX, 2).fitted(305);
        button(summonStr, "27s.png", F24).at(kMiddleButton);
    } else {
        write(fmt::format("可以{}契兽", summonStr), kTextX, 2);
        summonBtn = &button(summonStr).at(kMiddleButton);
    }
}

SaleElement::SaleElement(const PetRecord& pet) : PackElementP("5.jpg", pet) {
    writeLevelAndStars(pet.level, pet.quality);
    // The name on this line may reach 130 + 150 = 280, so the figure starts at 282.
    write(fmt::format("战斗力  {}", pet.fightPower), 282, 1).fitted(195);
    writePrice(pet.price);
}

SaleElement::SaleElement(const ItemRecord& item) : PackElementP("5.jpg", item) {
    writeLevelAndStars(item.level, item.quality);
    writePrice(item.price);
}

void SaleElement::writePrice(int price) {
    write(std::to_string(price), 208, 2);
}

// `available` is the caller's figure and may differ from `fragments.counts`, which is not shown.
FragmentSelElement::FragmentSelElement(const ItemRecord& fragments, int available) : PackElementP("16.jpg", fragments) {
    write(std::to_string(available), 468, 1).fitted(90);
}

}  // namespace talvero
