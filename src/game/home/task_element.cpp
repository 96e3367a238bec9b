/*
 * Builds one task as a folding row: the bar shows whether it is finished, and the page holds the
 * description, the target and the rewards. Everything comes from the record at construction, so
 * the row can be opened straight away. Claiming is left to the action passed in by the caller.
 */
#include "game/home/task_element.h"

#include <fmt/format.h>

#include "core/util.h"

namespace talvero {
namespace {

/// A longer text gets a type of which three lines take the same room.
void inTwoLines(GTextField& text) {
    if (text.lineCount() > 2) text.setFormat({16, text.format().colour});
}

void buildReward(Scope& ui, const std::string& reward) {
    const bool gold = reward.find("金币") != reward.npos, silver = reward.find("银币") != reward.npos;
    // Gold wins when the text names both coins. With neither there is no icon, and the text moves
    // left from 124 to 94 to take its place.
    if (gold || silver) ui.icon(gold ? "232.png" : "233.png").at({95, 105});
    ui.label(reward).fitted(410).at({gold || silver ? 124 : 94, 102});
}

void buildRewardItem(Scope& ui, const ItemIconRecord& item) {
    ui.item(item).scaled(0.5).at({13, 147});
    inTwoLines(ui.label(item.name).wrapped(150).at({68, 145}));
    ui.label(fmt::format("x{}", item.counts)).fitted(56).topCentreAt({241, 169});
}

void buildDetails(Scope& ui, const TaskRecord& task) {
    constexpr double kItemPitch = 262;
    ui.icon("222.jpg");
    inTwoLines(ui.label(task.descrip).wrapped(500).at({23, 13}));
    ui.label(task.target).fitted(440).at({94, 73});
    buildReward(ui, task.reward);

    const auto& [first, second] = task.items;
    // Without a first item the placeholder is drawn at its own size from the left edge. With only
    // a first item, a narrower one fills the right half.
    if (!first) ui.icon("231.png").at({5, 135});
    if (first && !second) {
        GBitmap& empty = ui.add<GBitmap>().at({270, 135});
        ui.load(iconUrl("231.png"), [&empty](const LoadFile& file) {
            // The width is fixed at 260 and the height comes from the picture, which is why the
            // size is set only after loading.
            empty.sized({260, file.picture.height()}).setPicture(file.picture);
        });
    }
    if (first) buildRewardItem(ui, *first);
    // The second item uses the same layout, moved right as a group, so both halves stay alike.
    if (second) buildRewardItem(ui.group().at({kItemPitch, 0}), *second);
}

}  // namespace

TaskElement::TaskElement(const TaskRecord& task, Action claim) : FoldingRow(task.name), taskID(task.taskID) {
    infoH = 280;
    buildDetails(page_, task);
    bar_.icon("221.png").at({460, 16}).shown(!task.isFinish);
    // The button is a child of the row and not of `bar_`, so claiming does not run through the
    // bar's own tap that folds the page. It takes the place of the unfinished sign.
    finishBtn = iconButton("223.png").at({428, 6}).shown(task.isFinish).onTap(std::move(claim));
}

}  // namespace talvero
