/*
 * Shows story and daily tasks on two tabs and lets the player claim them. Entering asks the server
 * for the lists, setInfo stores them and buildRows turns the current tab's list into rows. A tap
 * on a row sends a claim, and the row stays until deleteTaskObj takes it away.
 */
#include "game/home/task_view.h"

#include "game/common/top_bar.h"
#include "game/home/task_handler.h"

namespace talvero {

void TaskView::entered() {
    TaskHandler::getInstance().sendOpen();
}

void TaskView::build(Scope& ui) {
    ui.panel("任务");
    ui.innerFrame({24, 333, 590, 605});
    ui.backButton().onTap(backWithTopBar);
    closeBtn_ = ui.closeButton().at({20, 212}).onTap(backWithTopBar);
    ui.tabs("13.png", F8, "剧情任务,日常任务", curTabIndex, [this](int tab) {
          curTabIndex = tab;
          buildRows();
          scrollController->setContentY(0);
      }).at({48, 278});
    scrollController = ui.add<FoldingList>(Rect{33, 350, 573, 570}, FoldingList::Opens::Several);
}

void TaskView::setInfo(TaskListRecord lists) {
    data = std::move(lists);
    if (isBuilt()) buildRows();
}

void TaskView::buildRows() {
    scrollController->content().clear();
    // These pointers refer to rows inside the list, so both are emptied together.
    taskObj.clear();
    for (const TaskRecord& task : curTabIndex == TYPE_JUQING ? data.quQingInfo : data.riChangInfo) {
        // An id of -1 marks an entry without a task, which gets no row.
        if (task.taskID == -1) continue;
        taskObj.push_back(&scrollController->addRow<TaskElement>(task, [this, id = task.taskID] { claim(id); }));
    }
    scrollController->updataScrollHight();
}

void TaskView::claim(int taskID) const {
    const TaskHandler& handler = TaskHandler::getInstance();
    curTabIndex == TYPE_JUQING ? handler.sendJuQingFinish(taskID) : handler.sendRiChangFinish(taskID);
}

void TaskView::deleteTaskObj(int taskID, bool story) {
    std::erase_if(story ? data.quQingInfo : data.riChangInfo,
                  [=](const TaskRecord& task) { return task.taskID == taskID; });

    // The stored list is already updated; a row goes only if the claimed task belongs to the
    // visible tab.
    const auto row =
        std::find_if(taskObj.begin(), taskObj.end(), [=](const TaskElement* shown) { return shown->taskID == taskID; });
    if (row == taskObj.end() || story != (curTabIndex == TYPE_JUQING)) return;
    scrollController->content().remove(*row);
    taskObj.erase(row);
    scrollController->updataScrollHight();
}

}  // namespace talvero
