/*
 * Sends the requests for tasks and game settings and passes the replies on to the task screen, the
 * top bar or the options screen. Claiming a reward removes nothing by itself: the task goes from
 * the screen when the reply brings back its id.
 */
#include "game/home/task_handler.h"

#include "game/common/top_bar.h"
#include "game/home/options_view.h"
#include "game/home/task_view.h"

namespace talvero {

using namespace CommandConfig;

// Every message of this family hides the wait overlay, its pushes included.
TaskHandler::TaskHandler() : MessageHanlder(TYPE_ACHIEVE, Overlay::Hide) {
    onReply<TaskListRecord>(C_VIEW_TASK,
                            [](TaskListRecord lists) { TaskView::getInstance().setInfo(std::move(lists)); });
    // The flag tells the task screen which kind of task the id belongs to: true for this request,
    // false for the next one.
    onReply<I32Record>(C_GET_TASK_AWARD, [](I32Record id) { TaskView::getInstance().deleteTaskObj(id.value, true); });
    onReply<I32Record>(C_GET_EVERY_TASK_AWARD,
                       [](I32Record id) { TaskView::getInstance().deleteTaskObj(id.value, false); });
    onReply<PlayerBaseRecord>(C_UPDATE_TOP, [](PlayerBaseRecord record) {
        // The player record is replaced before the top bar is refreshed, so that the bar can show
        // the new values.
        player() = std::move(record);
        topBar().updateExpAndLifeOr();
    });
    onReply<I32Record>(C_UPDATE_TASK_NUM, [](I32Record count) { topBar().setTaskTipNum(count.value); });
    onReply<GameSettingsRecord>(
        CMD_VIEW_GAMESET, [](GameSettingsRecord set) { OptionsView::getInstance().setOption(set.sound, set.chat); });
}

void TaskHandler::sendOpen() const {
    sendMessage(request(C_VIEW_TASK));
}

void TaskHandler::sendJuQingFinish(int taskID) const {
    // The server tells the two kinds of claim apart by the command alone; both carry the id
    // followed by 0.
    sendMessage(request(C_GET_TASK_AWARD).putI32(taskID).putI32(0));
}

void TaskHandler::sendRiChangFinish(int taskID) const {
    sendMessage(request(C_GET_EVERY_TASK_AWARD).putI32(taskID).putI32(0));
}

void TaskHandler::sendOption(bool sound, bool chat) const {
    // The flags go out as whole numbers, 1 for on and 0 for off. No wait is started, so the player
    // can leave the options at once.
    sendWithoutWaiting(request(CMD_SET_GAMESET).putI32(sound).putI32(chat));
}

}  // namespace talvero
