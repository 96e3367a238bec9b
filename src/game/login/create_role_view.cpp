/*
 * Lets the player pick career, sex and name, and sends them to the server. Both sexes have a panel
 * with a portrait of the chosen career. Choosing a career slides the portraits out, swaps their
 * pictures and slides them in again, one step per update call. Choosing a sex only moves the shade
 * to the other panel.
 */
#include "game/login/create_role_view.h"

#include <fmt/format.h>

#include "core/app_config.h"
#include "core/game_config.h"
#include "core/load_manager.h"
#include "core/util.h"
#include "game/common/routes.h"
#include "game/login/create_role_handler.h"
#include "game/login/login_view.h"
#include "game/login/select_server_view.h"
#include "platform/unicode.h"
#include "widgets/prompts.h"

namespace talvero {
namespace {

constexpr std::size_t kMaxNameLength = 6;
constexpr int kStripHeight = 122;

struct Career {
    int code;
    const char* description;
    int picture;
    int x, pictureTop;
    /// By sex: where the portrait strip is cut from the figure.
    std::array<int, 2> stripTop;

    // For sex 0 the picture number is the code itself, otherwise three times the code: code 2
    // gives 2 and 6.
    int portrait(int sex) const { return sex == 0 ? code : 3 * code; }
};

// The career buttons are built in this order, and chooseCareer pairs them with these entries by
// position.
constexpr Career kCareers[] = {
    {GameConfig::SERVER_PO, "屠龙刀 高防御 横扫三个敌人", 7, 130, -72, {58, 57}},
    {GameConfig::SERVER_SHA, "青罡剑 高物攻 点杀后排敌人", 8, 320, -73, {58, 71}},
    {GameConfig::SERVER_FA, "阴阳镜 高法攻 溅射两个敌人", 9, 500, -76, {49, 63}},
};

struct PanelLayout {
    Point position;
    int decoration;
    Point decorationAt;
    int shade;
    Point shadeAt;
    /// Where the portrait stands, and where it slides off to.
    int restX, awayX;
};

// Indexed by sex. The first panel's portrait leaves to the left, the second's to the right.
constexpr PanelLayout kPanels[] = {
    {{10, 94}, 5, {309, -13}, 11, {0, -12}, 85, -300},
    {{116, 246}, 6, {157, -16}, 10, {7, -14}, 210, 600},
};

std::string loginIcon(int number) {
    return fmt::format("ui/login/icon{}.png", number);
}

// The code must be in the table, as the result of the search is used without a test.
const Career& careerOf(int code) {
    return *std::ranges::find(kCareers, code, &Career::code);
}

/// The server counts in 16-bit units.
std::size_t nameLength(std::string_view name) {
    // Characters above 0xFFFF take two units, so four emoji of that kind count as eight.
    std::size_t length = 0;
    for (const char32_t character : toCharacters(name)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

/// True once it stands on the target.
bool slide(DisplayObject& object, double target) {
    // Each call covers 30 percent of what is left: from 100 away to 70, then 49. Under 2 it jumps
    // to the target, and the next call reports the arrival, because the distance is measured
    // before the move.
    const double distance = target - object.x();
    object.setX(std::abs(distance) < 2 ? target : object.x() + 0.3 * distance);
    return distance == 0;
}

}  // namespace

void CreateRoleUIView::disposeResource() {
    LoadManager& loader = LoadManager::getInstance();
    loader.disposeByUrl(iconUrl("20.png"));
    for (const Career& career : kCareers) {
        for (const int sex : {0, 1}) loader.disposeByUrl(roleUrl(career.portrait(sex)));
    }
}

void CreateRoleUIView::entered() {
    noteTutorialRunning();
}

void CreateRoleUIView::build(Scope& ui) {
    ui.picture(loginIcon(3));
    for (const int sex : {0, 1}) buildSexPanel(ui.group(), sex);
    ui.iconButton("33.png").at({506, 70}).onTap([] { navigator().back(); });
    ui.iconButton("20.png").at({434, 395}).onTap([this] {
        CreateRoleHandler::getInstance().SendRandomName(curSelectSexIndex);
    });
    ui.iconButton("44.png").at({274, 848}).onTap([this] { create(); });
    name_ = ui.add<InputField>(Size{300, 41}, F15, "请输入角色名称").at({126, 398});

    careerBtns_.clear();
    for (const Career& career : kCareers) {
        Scope& button = ui.group().at({career.x, 564}).onTap([this, code = career.code] {
            if (code != curSelectCareerIndex) chooseCareer(code);
        });
        button.picture(loginIcon(career.picture)).at({-80, career.pictureTop});
        careerBtns_.emplace_back(button);
    }
    careerTitle_ = ui.label("", F8).at({76, 655});
    careerDesp_ = ui.label("", F9).at({76, 705});

    // Both calls write to the labels, buttons and panels, so they come after all of these are
    // built. The first also starts the slide that brings the first portraits.
    chooseCareer(curSelectCareerIndex);
    chooseSex(curSelectSexIndex);
}

void CreateRoleUIView::buildSexPanel(Scope& panel, int sex) {
    const PanelLayout& layout = kPanels[sex];
    panel.at(layout.position).onTap([this, sex] { chooseSex(sex); });
    GBitmap& frame = panel.picture(loginIcon(4));
    // The second panel uses the same frame picture, mirrored.
    if (sex == 1) frame.topRightAt({layout.shadeAt.x, 0}).setScale(-1, 1);
    panel.picture(loginIcon(layout.decoration)).at(layout.decorationAt);
    panels_[sex].portrait = panel.add<GBitmap>().at({layout.restX, 2});
    panels_[sex].shade = panel.picture(loginIcon(layout.shade)).at(layout.shadeAt);
}

void CreateRoleUIView::chooseCareer(int code) {
    curSelectCareerIndex = code;
    careerTitle_->setText(GameConfig::careerName(code));
    careerDesp_->setText(careerOf(code).description);
    for (std::size_t i = 0; i < careerBtns_.size(); ++i) careerBtns_[i]->setScale(kCareers[i].code == code ? 1 : 0.7);
    // A choice made during a slide turns the portraits outwards again from where they are.
    roleImgState = Slide::Out;
}

void CreateRoleUIView::chooseSex(int sex) {
    curSelectSexIndex = sex;
    panels_[sex].shade->setVisible(false);
    panels_[1 - sex].shade->setVisible(true);
}

void CreateRoleUIView::update() {
    if (roleImgState == Slide::AtRest) return;
    const bool leaving = roleImgState == Slide::Out;
    bool arrived = true;
    for (const int sex : {0, 1})
        arrived &= slide(*panels_[sex].portrait, leaving ? kPanels[sex].awayX : kPanels[sex].restX);
    if (!arrived) return;
    roleImgState = leaving ? Slide::In : Slide::AtRest;
    // The pictures are requested only when both portraits are at their outer positions, so the old
    // ones don't change in view.
    if (leaving) showPortraits();
}

void CreateRoleUIView::showPortraits() {
    const Career& career = careerOf(curSelectCareerIndex);
    for (const int sex : {0, 1}) {
        container().load(roleUrl(career.portrait(sex)), [this, sex, top = career.stripTop[sex]](const LoadFile& file) {
            const Picture figure = file.picture;
            // Cuts a full-width strip from the figure; a top of 58 takes rows 58 to 179.
            panels_[sex].portrait->setPicture(figure.part({0, top, figure.width(), kStripHeight}));
        });
    }
}

void CreateRoleUIView::setRandomName(const std::string& name) {
    // The reply may come when there is no input field to fill.
    if (name_) name_->setValue(name);
}

void CreateRoleUIView::create() {
    const std::string name = name_->value();
    if (name.empty()) return prompt("名称不能为空");
    // Six Chinese characters pass and seven are refused.
    if (nameLength(name) > kMaxNameLength) return prompt("名称不能多于6个字");
    CreateRoleHandler::getInstance().SendCreatePlayer(
        LoginUIView::getInstance().userID, SelectServerUIView::getInstance().getServerID(), name, curSelectCareerIndex,
        curSelectSexIndex, AppConfig::getInstance().APP_IMEI);
}

}  // namespace talvero
