/*
 * Brings a client to a chosen screen and then plays it frame by frame on the timers' clock, not
 * the wall clock. The base constructor prepares the world and walks; the derived ones go on from
 * there to the state worth measuring. `playFrame` lets the scene move its finger before time
 * advances, and `fault` tells whether the scene still holds.
 */
#include "scenes.h"

#include "core/scene.h"
#include "drive/tour.h"
#include "game/battle/banners.h"
#include "game/battle/fight_view.h"
#include "sandbox/world.h"

namespace talvero::bench {
namespace {

constexpr Point kListBottom{300, 850};

void fillPack(sandbox::World& world, int items) {
    constexpr int kKinds = 10;
    // Creatures let go of their items before the list is emptied, or their ids would point at
    // items that are gone.
    for (sandbox::Creature& creature : world.player.creatures) creature.antiqueId = creature.bookId = 0;
    world.player.items.clear();
    for (int i = 0; i < items; ++i) world.addItem(world.player, content::kAntiques[i % kKinds].code);
}

}  // namespace

LiveScene::LiveScene(std::string_view screen, const std::function<void(sandbox::World&)>& prepare) : screen_(screen) {
    if (prepare) prepare(driver.sandbox()->world());
    lost_ = tour::walkTo(driver, screen);
}

bool LiveScene::playFrame() {
    moveFinger();
    driver.client().advanceTo(timers().now() + Scene::kFrame);
    return driver.client().draw(driver.renderer());
}

// A failed walk is reported as it was; the screen's name is compared only after a walk that
// succeeded.
std::optional<std::string> LiveScene::fault() const {
    if (!lost_ && currentScreenName() != screen_) return screen_ + " has given way to " + currentScreenName();
    return lost_;
}

Home::Home() : LiveScene("HomeView") {
    // Past the greeting.
    const auto stops = tour::wayIn();
    // The stop for the home screen is already behind, so the walk resumes one past it. The stops
    // must contain it.
    tour::walk(driver, {std::ranges::find(stops, "HomeView", &tour::Stop::screen) + 1, stops.end()});
}

Battle::Battle() : LiveScene("FightView") {
    while (FightStartUI::getInstance().isOpen()) playFrame();
}

std::optional<std::string> Battle::fault() const {
    const BattleRecord& record = FightView::getInstance().record;
    const auto empty = [](const BattleSlot& slot) { return slot.id == 0; };
    if (std::ranges::any_of(record.own, empty) || std::ranges::any_of(record.other, empty)) return "too few actors";
    if (FightSuccsessfullUI::getInstance().isOpen()) return "the fight is over";
    return LiveScene::fault();
}

// Whole drags only: 10 items give none, 100 give 4 and 1000 give 40.
Pack::Pack(int items) : LiveScene("PackUIView", [items](sandbox::World& world) { fillPack(world, items); }) {
    // A long list is measured far from its top.
    for (int flings = 0; flings < items / 25; ++flings) driver.drag(kListBottom, kListBottom - Point{0, 400});
    driver.wait(3s);
    // The finger stays down from here on, so that the moves in `moveFinger` drag the list.
    driver.client().pointerPressed(kListBottom);
}

void Pack::moveFinger() {
    constexpr int kFramesEachWay = 24, kPixelsPerFrame = 20;
    // A triangle wave: frame 1 gives 1 step, frame 24 gives 24 (480 pixels up), and frame 48 is
    // back at 0.
    const int steps = kFramesEachWay - std::abs(++frame_ % (2 * kFramesEachWay) - kFramesEachWay);
    driver.client().pointerMoved(kListBottom - Point{0, steps * kPixelsPerFrame});
}

}  // namespace talvero::bench
