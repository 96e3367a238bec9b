/*
 * Builds the dialog for the player's own guild entry from the record that `show` stored: figure,
 * name, post and contribution, then an editable signature and the buttons that act on it.
 */
#include "game/guild/information_tip.h"

#include "game/guild/guild_handler.h"
#include "widgets/input_field.h"
#include "widgets/paragraph.h"

namespace talvero {

void InformationTip::build(Scope& ui) {
    ui.frame({544, 450});
    ui.icon("156.png");
    ui.creature(data.imageId, 0).at({64, 92});
    ui.label(data.name).fitted(240).at({264, 92});
    ui.label(data.post).fitted(240).at({264, 130});
    ui.label(std::to_string(data.gong)).at({264, 168});

    InputField& signature = ui.add<InputField>(Size{438, 90}, F9).limitedTo(30).at({53, 258});
    signature.setValue(data.desc.empty() ? "无" : data.desc);
    shrinkToHeight(signature, signature.localBounds().h);  // the limit binds only what is typed

    // `maxPost` picks both the caption and the request, so the two conditions have to stay in
    // step.
    ui.button(data.maxPost ? "解散公会" : "退出公会", "32.png").at({42, 368}).onTap([this] {
        data.maxPost ? guild().sendDisband() : guild().sendQuitSociaty();
    });
    ui.button("取消").at({250, 368}).onTap([this] { close(); });
    // The text is read at the tap, so edits made after building are sent.
    ui.button("保存").at({384, 368}).onTap([&signature] { guild().sendXiuQian(signature.value()); });
}

}  // namespace talvero
