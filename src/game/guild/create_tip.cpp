/*
 * Shows the terms from the record and sends the typed name. The window stays open after the
 * request, and the handler closes it once the creation is confirmed.
 */
#include "game/guild/create_tip.h"

#include <fmt/format.h>

#include "game/guild/guild_handler.h"
#include "widgets/input_field.h"
#include "widgets/prompts.h"

namespace talvero {

void CreateTip::build(Scope& ui) {
    ui.frame({544, 350});
    ui.icon("155.png");
    const InputField& name =
        ui.add<InputField>(Size{340, 42}, F8, "请输入公会名称名", TextAlign::Centre).limitedTo(8).at({102, 96});
    ui.label(fmt::format("VIP等级{}", data.vip)).at({206, 164});
    ui.label(std::to_string(data.jin)).fitted(88).at({238, 210});
    ui.label(std::to_string(data.yin)).fitted(140).at({362, 210});

    ui.button("关闭").centredAt({150, 296}).onTap([this] { close(); });
    ui.button("创建").centredAt({394, 296}).onTap([&name] {
        // A field that still shows its hint holds no name, so nothing is sent.
        if (name.showsHint()) return prompt("请输入公会名称");
        guild().sendCreateSociaty(name.value());
    });
}

}  // namespace talvero
