/*
 * Shows the home map with one figure for each building in the server's list and opens a feature
 * when the hero reaches one. The list comes from the home data, and a figure's place in it selects
 * the feature. The hero's last position is kept in the view, so a rebuilt scene starts where the
 * player left it.
 */
#include "game/home/home_view.h"

#include <fmt/format.h>

#include "core/util.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"

namespace talvero {
namespace {

constexpr int kMapID = 0;
/// Above this line there is only sky and hills.
constexpr double physicyRect = 470;

/// By their places in the server's list.
enum Building { kTower, kSummoning, kActivities, kShop, kLadder, kMail };

void enter(int building) {
    BaseView* home = &homeView();
    // Places past the last known building open nothing, so they must not count as the last feature
    // used either.
    if (building <= kMail) markLastModel();
    switch (building) {
        case kTower: return openTower(home);
        case kSummoning: guideToSummonButton(); return openFeature(openSummon);
        case kActivities: return openActivities();
        case kShop: return openFeature([](BaseView*) { openShop(); });
        case kLadder: return openLadder();
        case kMail: return openMail(home);
        default: return;
    }
}

}  // namespace

void HomeView::build(Scope& ui) {
    topBar().show();
    topBar().setHomeState(TitleUI::IN_HOME);
    ui.backdrop(mapUrl(kMapID));

    WalkScene& scene = ui.add<WalkScene>(lastPos);
    // A tap at exactly 470 gives no target, while 471 does.
    scene.groundTarget = [](Point tapped) { return tapped.y > physicyRect ? std::optional(tapped) : std::nullopt; };
    // Before the home data arrive the list is empty and the map has no figures. A seventh record
    // would get a figure, but its index 6 falls to the default case in `enter`.
    for (int index = 0; const HomeBuildingRecord& building : mapBtns.value_or(std::vector<HomeBuildingRecord>())) {
        const RolePojo pojo{building.posx, building.posy, fmt::format("ui/game/mbtn/b{}.bpng", building.urlID)};
        Role& figure = scene.addRole(pojo, [this, &scene, index] {
            // The position is saved before entering, because the feature may replace this scene.
            lastPos = scene.hero().position();
            enter(index);
        });
        // The index moves on only after the comparison, so the second record, index 1, is the one
        // kept for the tutorial.
        if (index++ == kSummoning) summoning_ = figure;
    }

    showNewMailBadge();
    greetAtHome();
}

void HomeView::left() {
    hideNewMailBadge();
}

}  // namespace talvero
