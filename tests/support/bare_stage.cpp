/*
 * Sets up and tears down the platform and scene for a widget test, and moves time forward by hand.
 */
#include "support/bare_stage.h"

#include <filesystem>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/log.h"

namespace talvero {

BareStage::BareStage()
    : folder(testing::TempDir() + fmt::format("talvero-test-{}", getpid())),
      machine(Files("", folder), device, std::make_unique<SilentAudio>()),
      warningListener_(onWarning([this](const std::string& text) { warnings.push_back(text); })),
      ui_(CorePool::getInstanceFromPool<Scope>()) {
    Scene::getInstance().init(kSurface);
    Scene::layer(LAYER_VIEW).addChild(*ui_);
}

BareStage::~BareStage() {
    // Given back before the singletons go; as a member it would otherwise outlive them.
    ui_.reset();
    destroySingletons();
    std::filesystem::remove_all(folder);
    // Checked last, so that warnings raised during the teardown count too.
    EXPECT_THAT(warnings, testing::IsEmpty());
}

void BareStage::wait(Millis duration) {
    const Millis end = timers().now() + duration;
    // Runs at least once, so a wait of zero still finishes pending loads.
    do {
        while (LoadManager::getInstance().drain(1s)) {
        }
        // Stops at each due timer, so that loads it starts are drained before time moves on.
        timers().advanceTo(std::min(timers().nextDue().value_or(end), end));
    } while (timers().now() < end);
}

void BareStage::tap(Point point) {
    stage().pointerPressed(point);
    stage().pointerReleased(point);
}

Pixels BareStage::render() {
    wait();
    stage().render(renderer);
    return renderer.screenshot();
}

}  // namespace talvero
