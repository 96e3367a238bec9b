/*
 * Draws the task board, with its slots above and its tasks below, and the result of a finished
 * task. Starting a task leads to goPetUIView, which sends the request; the handler then asks for a
 * new board and shows finishTaskTip over whatever is current. The countdowns run on the client and
 * send nothing when they end.
 */
#include "game/guild/guild_task_view.h"

#include <fmt/format.h>

#include "game/guild/dispatch_view.h"
#include "widgets/counters.h"
#include "widgets/paragraph.h"
#include "widgets/row_list.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr std::string_view kHelp =
    "指定契兽执行任务，获得额外契兽经验！契兽等级超过阅历等级3倍时，无法继续执行公会任务！";
constexpr std::size_t kSlots = 4;
constexpr double kLongestCoolDown = 2e9;

/// Closed, free or counting down; an open slot whose time makes no sense stays empty.
void buildSlot(Scope& ui, const GuildTaskSlotRecord& slot) {
    const std::optional<double> seconds = slot.secondsLeft();
    if (slot.isOpen && !seconds) return;
    ui.icon("160.png");
    // It counts one tick more than it shows, so that the zero stands for a second before the slot's label.
    CountdownLabel& label = ui.add<CountdownLabel>(
        F35, [done = slot.btnName](int ticks) { return ticks > 0 ? guildClock(ticks - 1) : done; });
    label.fitted(266).centredAt({143, 27});
    if (!slot.isOpen) return label.setText(slot.btnName);
    // seconds has a value here: a closed slot has returned just above, and an open one without a
    // value at the start.
    if (*seconds == 0) return label.setText(slot.openName);
    // The limit keeps the cast within int, with space for the added tick. With 59.6 seconds left
    // the cast gives 59 and the label starts at 60 ticks, showing 59 first.
    label.start(static_cast<int>(std::min(*seconds, kLongestCoolDown)) + 1);
}

void buildTask(Scope& row, const GuildTaskRecord& task) {
    row.icon(task.taskShow ? "143.jpg" : "142.jpg");
    row.label(task.taskName).fitted(230).at({18, 11});
    // Any other type leaves the place beside the value empty.
    if (task.taskType == GuildTaskRecord::kSilver) row.icon("233.png").at({264, 14});
    if (task.taskType == GuildTaskRecord::kGold) row.icon("232.png").at({264, 14});
    row.label(std::to_string(task.taskValue)).fitted(135).at({294, 11});
    row.label("时长", F25).at({18, 47});
    row.label(guildClock(task.taskTime)).fitted(175).at({76, 47});
    row.label(fmt::format("Exp {}", task.taskExp), F18).fitted(170).at({262, 47});
    // taskShow selects the background above as well as this: either a button to start the task, or
    // its description in the same place.
    if (task.taskShow) {
        row.button("执行").at({438, 18}).onTap([id = task.taskId] { goPetUIView::getInstance().chooseFor(id); });
    } else {
        paragraph(row, task.taskDes, {450, 6, 94, 78}, F21, TextAlign::Centre);
    }
}

}  // namespace

void sociatyTaskUIView::build(Scope& ui) {
    subPanel(ui, "公会任务");
    ui.icon("149.jpg").at({24, 280});
    ui.label(data.titile, F32).fitted(450).centredAt({319, 305});
    ui.iconButton("214.png").at({552, 280}).onTap([] { shuoTip(kHelp); });
    for (std::size_t place = 0; place < std::min(kSlots, data.gridInfo.size()); ++place) {
        buildSlot(ui.group().at({28 + place % 2 * 296, 338 + place / 2 * 60}), data.gridInfo[place]);
    }
    ui.innerFrame({24, 460, 590, 480});
    ui.rows({34, 465, 576, 470}, 95).show(data.taskInfo, buildTask);
}

void finishTaskTip::build(Scope& ui) {
    ui.frame({544, 350});
    ui.icon("157.png");
    ui.creature(data.imageID, 0).centredAt({116, 169});
    ui.label(data.name).fitted(290).at({208, 96});
    ui.label(fmt::format("Lv {} → Lv {}", data.oldLev, data.rank), F18).fitted(290).at({208, 134});
    ui.markup(fmt::format("经验   <font color='#ff0000'>{}</font>", data.exp)).at({208, 172});
    ui.label("冷却时间 " + guildClock(data.time)).fitted(290).at({208, 210});
    // Closing needs no request, as the handler asked for the new board before showing this.
    ui.button("确定").centredAt({272, 296}).onTap([this] { close(); });
}

}  // namespace talvero
