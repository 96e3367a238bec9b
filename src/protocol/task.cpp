/*
 * Decodes task lists and settings from a byte stream, relying on braced initialisers running left
 * to right, so the order of the fields in them is the order on the wire.
 */
#include "protocol/task.h"

namespace talvero {
namespace {

// An image id of -1 is a whole entry in itself: returning before the other reads leaves the cursor
// at whatever follows the empty place.
std::optional<ItemIconRecord> readRewardItem(GBytesArray& in) {
    const int imageID = in.i16();
    if (imageID == -1) return std::nullopt;
    return ItemIconRecord{.imageID = imageID,
                          .name = in.utf(),
                          .quality = in.i8(),
                          .code = in.i32(),
                          .counts = in.i32(),
                          .isPetIcon = in.boolean()};
}

}  // namespace

TaskRecord TaskRecord::read(GBytesArray& in) {
    return {.taskID = in.i32(),
            .isFinish = in.boolean(),
            .name = in.utf(),
            .descrip = in.utf(),
            .target = in.utf(),
            .reward = in.utf(),
            .items = {readRewardItem(in), readRewardItem(in)}};
}

TaskListRecord TaskListRecord::read(GBytesArray& in) {
    return {.quQingInfo = in.list<TaskRecord>(in.i32()), .riChangInfo = in.list<TaskRecord>(in.i32())};
}

// Each switch travels as a full 32-bit number, and whatever is not 0 counts as on.
GameSettingsRecord GameSettingsRecord::read(GBytesArray& in) {
    return {.sound = in.i32() != 0, .chat = in.i32() != 0};
}

}  // namespace talvero
