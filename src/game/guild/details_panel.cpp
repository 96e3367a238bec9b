/*
 * Draws one guild record as three blocks at fixed heights inside a single scope, which the details
 * view then scrolls. Nothing here talks to the server: an edited announcement leaves through the
 * Announce callback.
 */
#include "game/guild/details_panel.h"

#include <fmt/format.h>

#include "game/guild/guild_ui.h"
#include "widgets/input_field.h"

namespace talvero {

sociatyDetailsData::sociatyDetailsData(const GuildRecord& data, Announce announce) {
    addFigures(data);
    addAnnouncement(data, std::move(announce));
    addLog(data.info);
}

void sociatyDetailsData::addFigures(const GuildRecord& data) {
    icon("144.jpg");
    const auto line = [this](int y, std::string_view caption, const std::string& value) {
        label(caption, F25).at({20, y});
        label(value).fitted(230).at({132, y});
    };
    line(12, "公会名称", data.sociatyName);
    line(48, "现任会长", data.Name);
    line(84, "活跃度", fmt::format("{} / {}", data.exp, data.maxExp));
    captioned(*this, "等级", std::to_string(data.lev)).at({376, 12});
    captioned(*this, "人数", fmt::format("{} / {}", data.num, data.maxNum)).fitted(180).at({376, 48});
    captioned(*this, "排名", std::to_string(data.top)).fitted(180).at({376, 84});
}

void sociatyDetailsData::addAnnouncement(const GuildRecord& data, Announce announce) {
    icon("161.png").centredAt({285, 162});
    icon("150.jpg").at({0, 194});
    InputField& field = add<InputField>(Size{526, 156}, F9).limitedTo(100).at({22, 202});
    field.setValue(data.Descrption);
    // quanXian decides twice: whether the field takes the mouse, and whether the button below
    // exists at all.
    field.setMouseEnabled(data.quanXian);
    if (!data.quanXian) return;
    // The text is read at the tap, not when the button is made, so later edits are included.
    button("修改").at({446, 135}).onTap([&field, announce = std::move(announce)] { announce(field.value()); });
}

void sociatyDetailsData::addLog(const std::vector<std::string>& lines) {
    constexpr Size kWindow{558, 303};
    constexpr double kMargin = 14, kGap = 5;
    icon("162.png").centredAt({285, 390});
    icon("145.jpg").at({0, 412});
    Scope& window = group().at({6, 417});
    window.setClip(Rect{{}, kWindow});
    double y = kGap;
    for (const std::string& line : lines) {
        if (y >= kWindow.h) break;
        y += window.label(line).wrapped(kWindow.w - 2 * kMargin).at({kMargin, y}).textSize().h + kGap;
    }
}

}  // namespace talvero
