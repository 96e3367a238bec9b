/*
 * Declares a task's row, which keeps the task's id and its claim button.
 */
#pragma once

#include "game/home/folding_list.h"
#include "protocol/task.h"

namespace talvero {

class TaskElement : public FoldingRow {
public:
    TaskElement(const TaskRecord& task, Action claim);

    const int taskID;
    Ref<GSimpleButton> finishBtn;
};

}  // namespace talvero
