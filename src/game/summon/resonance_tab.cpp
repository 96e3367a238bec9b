/*
 * Draws the resonance tab and turns its two summon buttons into requests. setProperty() takes in
 * the server's state: the tickets feed the cost line, and the time decides between a free and a
 * paid summon. The creature and its fragments come from choice_, and setIconImageView() redraws
 * them. Both summon methods ask the same isFree() as the display, so what is shown and what is
 * sent agree.
 */
#include "game/summon/resonance_tab.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/pack/pack_rows.h"
#include "game/summon/resonance_picker.h"
#include "game/summon/summon_handler.h"
#include "game/summon/summon_result.h"
#include "protocol/display_name.h"
#include "widgets/item_slot.h"
#include "widgets/prompts.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr std::array<Point, 3> kColumns = {{{50, 170}, {233, 200}, {416, 170}}};

void showHelp() {
    showDialog({.title = "契兽唤灵",
                .desp = "通过选定的契兽，召唤出与自身有共鸣关系的契兽碎片。",
                .leftBtnText = "关闭",
                .topWidth = 450});
}

void buildChosen(Scope& frame, const PetRecord* pet) {
    frame.setSize(ItemIcon::kSize);
    // Set with or without a creature, so that a choice already made can be changed.
    frame.onTap(
        [] { navigator().setCurrentView(summon::QiShouPackView::getInstance(), navigator().getCurrentView()); });
    if (pet) {
        addPetIcon(frame, *pet);
    } else {
        addPlusMark(frame, ItemIcon::kSize.centre());
    }
}

void buildColumn(Scope& column, const ResonantFragment* fragment) {
    if (fragment) column.add<ItemIcon>(fragment->imageID, fragment->quality, ItemIcon::Kind::Fragment);
    const DisplayName name = DisplayName::split(fragment ? fragment->name : "契兽碎片");
    // A name of one part is centred at 144. With two parts the lines lie at 130 and 158, whose
    // middle is again (130 + 158) / 2 = 144.
    column.label(name.title).fitted(120).centredAt({53, name.name.empty() ? 144 : 130});
    column.label(name.name).fitted(120).centredAt({53, 158});
}

}  // namespace

QiShouHuanLing::QiShouHuanLing(const ResonanceChoice& choice) : choice_(choice) {
    // Index 0 puts the background beneath whatever the tab already holds.
    addChildAt(icon("211.jpg"), 0);
    iconButton("214.png").at({510, 12}).onTap(showHelp);
    ticketLine_.label("消耗/持有", F46).anchoredAt({1, 0.5}, {-26, 0});
    ticketLine_.icon("259.png").centredAt({0, 0});
    ticketText_.anchoredAt({0, 0.5}, {26, 0});
    status_.fitted(540).centredAt({286, 472});
    onSummon(button("召唤一次", "11.png").centredAt({156, 536}), [this] { summonOnce(); });
    onSummon(zhaoHuanAllBtn, [this] { summonAll(); });

    hold(packStore().changed.connect([this](int mainType) {
        // The chosen creature is looked up in the pack, so a change among the pets may add or
        // remove it; other kinds of item do not matter here.
        if (mainType == GameConfig::TYPE_PET) setIconImageView();
    }));
    setIconImageView();
}

void QiShouHuanLing::setProperty(const ResonanceSummonRecord& state) {
    setTickets(state);
    setTime(state.time);
    setVisible(true);
}

void QiShouHuanLing::setTime(int seconds) {
    status_.start(seconds, [this] { showFreeOrPaid(); });
    // The callback handles a later change in the countdown; this call sets the display for the new
    // time at once.
    showFreeOrPaid();
}

void QiShouHuanLing::setTickets(const SummonTicketsRecord& tickets) {
    tickets_ = tickets;
    // The count held is red at 0 and yellow above it. With 1 held and 5 needed it is yellow, and
    // checkTickets() is what stops the summon.
    ticketText_.setMarkup(
        fmt::format("<font color='#00ffff'>{}</font><font color='#fff45c'>/</font><font color='{}'>{}</font>",
                    tickets.useNum, tickets.curNum > 0 ? "#fff45c" : "#ff0000", tickets.curNum));
    // The status line also shows vipVal, so new ticket data means writing it again even if the
    // countdown has not moved.
    status_.setText(statusText(status_.secondsLeft()));
}

void QiShouHuanLing::setIconImageView() {
    // Null when the chosen ID is not in the pack. The frame then shows a plus mark, and the three
    // columns fall back to the placeholder name without an icon.
    const PetRecord* pet = packStore().pet(choice_.gameID);
    icons_.clear();
    buildChosen(icons_.group().at({233, 30}), pet);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        // Reads one fragment per column, so a list that is present needs three entries.
        buildColumn(icons_.group().at(kColumns[i]), pet && choice_.fragments ? &(*choice_.fragments)[i] : nullptr);
    }
}

std::string QiShouHuanLing::statusText(int secondsLeft) const {
    return fmt::format("{}        {}", secondsLeft > 0 ? Util::formatDate(secondsLeft) + "后免费" : "免费唤灵1次",
                       tickets_.vipVal);
}

void QiShouHuanLing::showFreeOrPaid() {
    // A free summon costs no tickets, so the cost line is hidden; summoning all is greyed out
    // meanwhile.
    ticketLine_.setVisible(!isFree());
    zhaoHuanAllBtn.setGrey(isFree());
}

bool QiShouHuanLing::checkChoice() const {
    const bool chosen = packStore().pet(choice_.gameID) != nullptr;
    if (!chosen) prompt("没有选择契兽");
    return chosen;
}

bool QiShouHuanLing::checkTickets() const {
    const bool enough = tickets_.useNum <= tickets_.curNum;
    if (!enough) prompt("唤灵券不足");
    return enough;
}

void QiShouHuanLing::summonOnce() const {
    if (!checkChoice()) return;
    // Needs a chosen creature but skips checkTickets(), so a free summon works with no tickets
    // left.
    if (isFree()) return HuanLingHandler::getInstance().sendQiShouFree(choice_.gameID);
    if (checkTickets()) HuanLingHandler::getInstance().sendQiShouLingShi(choice_.gameID);
}

void QiShouHuanLing::summonAll() const {
    // The tests run from left to right and stop at the first that fails. While a summon is free
    // nothing happens, not even a prompt; otherwise at most one prompt appears, the missing
    // creature before the missing tickets.
    if (!isFree() && checkChoice() && checkTickets()) HuanLingHandler::getInstance().sendAllStone(choice_.gameID);
}

}  // namespace talvero
