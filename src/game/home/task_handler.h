#pragma once

#include "net/message_handler.h"

namespace talvero {

/// Tasks, the task badge, refreshes of the top bar, and the two game settings.
class TaskHandler : public MessageHanlder, public Singleton<TaskHandler> {
public:
    TaskHandler();

    void sendOpen() const;
    void sendJuQingFinish(int taskID) const;
    void sendRiChangFinish(int taskID) const;
    void sendOption(bool sound, bool chat) const;
};

}  // namespace talvero
