#pragma once

#include "protocol/task.h"
#include "widgets/scope.h"

namespace talvero {

/// A task's title bar, which unfolds into its details.
class TaskElement : public Scope {
public:
    TaskElement(const TaskRecord& task, Action claim, Action toggled);

    int getHight() const { return details_.visible() ? 280 : 64; }

    const int taskID;
    Ref<GSimpleButton> finishBtn;

private:
    Scope& details_ = group().at({7, 52}).shown(false);
};

}  // namespace talvero
