/*
 * Decodes task lists, settings and server prompts, and encodes the answer a prompt button sends. A
 * prompt holds a packed command per button and, in two variants, a parameter that goes back to the
 * server unchanged, so those checks run from decoding straight into dialogCommandBody.
 */
#include "protocol/task.h"

#include "protocol/server_prompt.h"
#include "support/wire.h"

namespace talvero {
namespace {

TEST(TaskWire, AnItemWithoutAPictureHasNoFurtherFields) {
    // A task has two item places. The first holds only the picture id ffff, which is -1, so the
    // next bytes already belong to the second. The closing 00000000 is the empty second list.
    const auto lists = decodeWhole<TaskListRecord>(
        "00000001 00000007 01 0001'n' 0001'd' 0001't' 0001'r' ffff 0065 0003'岚' 04 0098bdf5 00000002 01"
        "00000000");
    ASSERT_EQ(lists.quQingInfo.size(), 1u);
    const TaskRecord& task = lists.quQingInfo[0];
    EXPECT_EQ(std::tie(task.taskID, task.isFinish, task.name, task.descrip, task.target, task.reward),
              std::tuple(7, true, "n", "d", "t", "r"));
    EXPECT_FALSE(task.items[0]);
    const ItemIconRecord& item = task.items[1].value();
    EXPECT_EQ(std::tie(item.imageID, item.name, item.quality, item.code, item.counts, item.isPetIcon),
              std::tuple(101, "岚", 4, 10010101, 2, true));

    // Settings are 32-bit numbers, and a value other than 1, here 5, also counts as on.
    const auto settings = decodeWhole<GameSettingsRecord>("00000005 00000000");
    EXPECT_EQ(std::tie(settings.sound, settings.chat), std::tuple(true, false));
}

TEST(ServerPromptWire, ButtonsSendTheirParametersBack) {
    // This prompt has no title, and an empty right text still takes two bytes. In 000e000a the
    // high half is 14 and the low half 10.
    const auto plain = decodeWhole<PlainPromptRecord>("01 0001'd' 0001'l' 0000 ffffffff 000e000a");
    EXPECT_EQ(std::tie(plain.type, plain.desp, plain.leftBtnText, plain.leftCommon, plain.rightCommon),
              std::tuple(1, "d", "l", -1, dialogCommand(14, 10)));

    const std::string head = "02 0001't' 0001'd' 0001'l' 0001'r' 00190003 ffffffff";
    const auto numbers = decodeWhole<TwoNumberPromptRecord>(head + "00000005 fffffffe");
    EXPECT_EQ(std::tie(numbers.title, numbers.rightBtnText), std::tuple("t", "r"));
    // Of the command 00190003 only the low half, 0003, goes into the body, with the parameters
    // behind it.
    EXPECT_EQ(dialogCommandBody(numbers.leftCommon, numbers.param).bytes(), wire("0003 00000005 fffffffe"));
    const auto text = decodeWhole<TextPromptRecord>(head + "0003'岚'");
    EXPECT_EQ(dialogCommandBody(text.leftCommon, text.param).bytes(), wire("0003 0003'岚'"));
    // The type of a parameter sets its width: one byte for the bool and the int8, two for the
    // int16.
    EXPECT_EQ(dialogCommandBody(1, {true, std::int8_t{-1}, std::int16_t{2}}).bytes(), wire("0001 01 ff 0002"));
}

}  // namespace
}  // namespace talvero
