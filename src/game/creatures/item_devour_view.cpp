/*
 * Runs the meal of an antique or book, from choosing to the server's answer. build and the star
 * filter pass the food to setFood, which fills the slots and asks for a preview; returnGuJi shows
 * that answer. commit sends the meal, and returnTunOk stores the result in the pack and plays the
 * flight. Both the picker and the commit work from data and copyArr, so these must match what the
 * slots show.
 */
#include "game/creatures/item_devour_view.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/creatures/phagocytosis_handler.h"
#include "game/creatures/select_tip.h"
#include "widgets/description_text.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

struct FoodPlace {
    Point tile, flightEnd;
};
/// Clockwise from the top right.
constexpr std::array<FoodPlace, kMostItemFood> kFoodPlaces{{{{485, 394}, {330, 440}},
                                                            {{485, 532}, {330, 500}},
                                                            {{485, 672}, {350, 480}},
                                                            {{47, 672}, {320, 470}},
                                                            {{47, 532}, {320, 470}},
                                                            {{47, 394}, {320, 440}}}};
// The clips are all turned to this one point, although their flights end at slightly different
// places.
constexpr Point kFlightFacing{330, 440};
constexpr double kMiddle = 319;
/// The glyph that crosses this width ends at 280.
constexpr double kEffectWidth = 256;

}  // namespace

void OldBookUIView::setDevourer(int mainType, int devourerID) {
    mainType_ = mainType;
    data = devourerID;
}

const ItemRecord* OldBookUIView::devourer() const {
    return packStore().item(data);
}

void OldBookUIView::build(Scope& ui) {
    ui.panel(titleStr());
    ui.innerFrame(kInnerFrame);
    ui.icon("108.png").at(kContent);
    closeBtn_ = ui.closeButton().onTap([] { navigator().closeCurModel(); });
    ui.backButton().onTap([] { navigator().back(); });
    addHelpButton(ui, [this] { showHelp(); });
    devourBtn_ = ui.button("吞噬", "39.png").at({142, 889}).onTap([this] { commit(); });
    ui.button("自动添加", "32.png").at({348, 887}).onTap([this] { openStarFilter(); });

    ui.label(titleStr(), F16).centredAt({kMiddle, 330});
    buildSlots(ui);
    ui.label("等级", F25).at({180, 586});
    level_ = ui.label("").fitted(76).at({238, 586});
    expectedLevel_ = ui.label("", F11).fitted(140).at({320, 586});
    effect_ = ui.add<ScrollController>(Rect{180, 626, 286, 94});
    ui.label("经验", F25).at({180, 724});
    gauge_ = ui.add<DevourGauge>(Point{196, 762}, Point{180, 796}, Frames::getYellow0(), Frames::getRed0());
    // Comes last because setFood writes to the labels, slots and gauge made above. The exchange
    // leaves copyArr empty if there is no devourer, as setFood then returns before storing
    // anything.
    setFood(std::exchange(copyArr, {}));
}

void OldBookUIView::buildSlots(Scope& ui) {
    const ItemRecord* item = devourer();
    devourerSlot_ = ui.add<ItemSlot>(ItemSlot::Plus::Always).at({266, 394});
    devourerSlot_->onTap([this] { choose(PetUIView::Role::Devourer); }).show(item);
    ui.label(item ? item->name : "", F6).fitted(290).centredAt({kMiddle, 552});
    for (std::size_t index = 0; index < kMostItemFood; ++index) {
        ItemSlot& slot = ui.add<ItemSlot>(item ? ItemSlot::Plus::Always : ItemSlot::Plus::Never);
        foodSlots_[index] = slot.at(kFoodPlaces[index].tile).onTap([this] {
            // Without a devourer there is nothing to exclude from the food or to preview, so the
            // tap does nothing.
            if (devourer()) choose(PetUIView::Role::Food);
        });
    }
}

void OldBookUIView::showHelp() const {
    shuoTip(
        fmt::format("1.{0}通过吞噬提升的等级，不能超过玩家阅历等级的3倍。\n"
                    "2.{0}吞噬其他{0}可以获得额外的经验，被吞噬的{0}将彻底消失。",
                    devoursBooks() ? "古籍" : "古物"));
}

void OldBookUIView::choose(PetUIView::Role role) {
    // The picks are just stored here; the slots show them when build runs again and passes copyArr
    // to setFood.
    const auto chosen = [this, role](const std::vector<int>& gameIDs) {
        if (role == PetUIView::Role::Food) {
            copyArr = gameIDs;
        } else {
            data = gameIDs.front();
        }
    };
    PetUIView::getInstance().open(
        {.title = titleStr(), .mainType = mainType_, .selType = role, .TunData = data, .chosen = chosen});
}

void OldBookUIView::openStarFilter() {
    // A second tap must not stack another filter over the open one.
    if (starFilter_) return;
    starFilter_ = container().add<SelectTip>([this](int stars) { setFood(findXing(mainType_, data, stars)); },
                                             [this] { container().remove(starFilter_.get()); });
}

void OldBookUIView::setFood(std::vector<int> gameIDs) {
    const ItemRecord* item = devourer();
    if (!item) return;
    copyArr = std::move(gameIDs);
    // Of nine matching items the first six stay, one for each slot. The later loops over copyArr
    // rely on this limit.
    if (copyArr.size() > kMostItemFood) copyArr.resize(kMostItemFood);
    for (std::size_t index = 0; index < kMostItemFood; ++index) {
        // The loop covers all six slots, so with two items the other four are cleared of earlier
        // food.
        foodSlots_[index]->show(index < copyArr.size() ? packStore().item(copyArr[index]) : nullptr);
    }
    // The devourer's present state replaces any older preview at once, and stands until the new
    // answer arrives.
    level_->setText(levelText(item->level));
    expectedLevel_->setText("");
    showEffect(item->depict);
    gauge_->show(item->exp, item->upExp);
    if (copyArr.empty()) return;
    const PhagocytosisHandler& handler = PhagocytosisHandler::getInstance();
    devoursBooks() ? handler.sendSeeGuJi(data, copyArr) : handler.sendSeeGuWu(data, copyArr);
}

void OldBookUIView::showEffect(std::string_view depict) {
    effect_->content().clear();
    effect_->content().add<ShuoMingTip>(depict, kEffectWidth);
    // The new text may differ in height, so the scroll range is worked out again before returning
    // to the top.
    effect_->updateScroll();
    effect_->setContentY(0);
}

void OldBookUIView::commit() {
    if (!devourer() || copyArr.empty()) return;
    std::vector<int> stillFood = copyArr;
    // Counts food that has left the pack as well as food that has since been locked or put on. If
    // one of four items is gone, the other three get a new preview and the player has to tap
    // again.
    const auto gone = [this](int gameID) {
        const ItemRecord* item = packStore().item(gameID);
        return !item || !isFood(*item, data);
    };
    // A push has changed the meal since its preview: show it anew before anything is eaten.
    if (std::erase_if(stillFood, gone) > 0) return setFood(stillFood);

    // Kept apart from data, which may name another devourer by the time the answer comes.
    fedID_ = data;
    const PhagocytosisHandler& handler = PhagocytosisHandler::getInstance();
    devoursBooks() ? handler.sendGuJinTun(data, copyArr) : handler.sendGuGuTun(data, copyArr);
}

void OldBookUIView::returnGuJi(const DevourPreviewRecord& preview) {
    const ItemRecord* item = devourer();
    // A late preview is dropped once the screen is closed or the food is gone, as after a finished
    // meal.
    if (!isBuilt() || !item || copyArr.empty()) return;
    expectedLevel_->setText("→  " + levelText(preview.lev));
    showEffect(preview.depict);
    gauge_->preview(item->exp, preview.upExp, item->upExp, preview.qian);
}

void OldBookUIView::returnTunOk(const DevourPreviewRecord& result) {
    // Taking the ID and leaving 0 lets one commit be answered on screen just once.
    const int fedID = std::exchange(fedID_, 0);
    // The pack is updated before the screen is checked, so the result is kept even if the player
    // has left or chosen another devourer.
    packStore().editItem(fedID, [&](ItemRecord& item) {
        item.level = result.lev;
        item.exp = result.exp;
        item.upExp = result.maxExp;
        item.depict = result.depict;
        item.descrip = result.depict1;
    });
    if (!isBuilt() || fedID == 0 || fedID != data) return;

    level_->setText(levelText(result.lev));
    expectedLevel_->setText("");
    gauge_->runUp(result.exp, result.maxExp);
    std::vector<Flight> flights;
    for (std::size_t index = 0; index < copyArr.size(); ++index) {
        // The index is shared by copyArr, the slots and the flight ends, so each clip starts from
        // the slot that showed its item.
        flights.push_back({foodSlots_[index]->centre(), kFoodPlaces[index].flightEnd, kFlightFacing});
        foodSlots_[index]->makeEmpty();
    }
    playDevour(container(), *devourerSlot_, flights);
    // Cleared after the loop that reads it. From here commit does nothing until new food is set.
    copyArr.clear();
}

}  // namespace talvero
