#pragma once

#include <array>

#include "protocol/item_icon_record.h"

namespace talvero {

struct TaskRecord {
    int taskID = 0;
    bool isFinish = false;
    std::string name, descrip, target, reward;
    /// The two places for a reward item.
    std::array<std::optional<ItemIconRecord>, 2> items;

    static TaskRecord read(GBytesArray& in);
};

struct TaskListRecord {
    /// The story tasks and the daily ones.
    std::vector<TaskRecord> quQingInfo, riChangInfo;

    static TaskListRecord read(GBytesArray& in);
};

struct GameSettingsRecord {
    bool sound = false, chat = false;

    static GameSettingsRecord read(GBytesArray& in);
};

}  // namespace talvero
