/*
 * Declares the task screen, which keeps the received lists apart from the rows built for the
 * current tab.
 */
#pragma once

#include "game/home/task_element.h"
#include "widgets/screen.h"

namespace talvero {

class TaskView : public Screen, public Singleton<TaskView> {
public:
    // The values double as tab positions: 0 is the story tab and 1 the daily tab.
    enum Tab { TYPE_JUQING, TYPE_RICHANG };

    void setInfo(TaskListRecord lists);
    /// A task has been claimed.
    void deleteTaskObj(int taskID, bool story);

    bool guideFinishBtn() { return !taskObj.empty() && guideTap(taskObj.front()->finishBtn.get()); }
    bool guideCloseBtn() { return guideTap(closeBtn_.get()); }

private:
    void entered() override;
    void build(Scope& ui) override;
    void left() override { taskObj.clear(); }
    void buildRows();
    void claim(int taskID) const;

    TaskListRecord data;
    /// The next visit opens on the same tab.
    int curTabIndex = TYPE_JUQING;
    Ref<FoldingList> scrollController;
    Ref<GSimpleButton> closeBtn_;
    // Points at rows that the list holds; emptied when the screen is left.
    std::vector<TaskElement*> taskObj;
};

}  // namespace talvero
