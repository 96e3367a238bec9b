/*
 * Holds the renderer to three promises: patching a changed frame gives the same pixels as painting
 * it afresh, a move damages no more than the old and new places, and a full picture cache keeps
 * what is still being asked for. The tests build scenes through ui() and compare one rendered
 * frame with the next. State left in the renderer between render() calls is therefore part of what
 * is tested, and calling forgetFrame() too early would hide patching faults.
 */
#include <random>

#include <fmt/format.h>

#include "core/frames.h"
#include "core/load_manager.h"
#include "platform/damage.h"
#include "support/bare_stage.h"

namespace talvero {
namespace {

using Repaint = BareStage;

TEST_F(Repaint, PaintingWhatChangedLooksLikePaintingEverything) {
    ui().backdrop("map/map0.jpg");
    std::vector<DisplayObject*> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(&ui().creature(101 + i, 4));
        objects.push_back(&ui().label("岚珀纪", F7).outlined());
        objects.push_back(&ui().add<GBitmap>(Frames::getMaskData()).sized({90, 70}));
    }
    // The fixed seed gives the same sequence of changes on each run, so a failing round can be
    // repeated.
    std::mt19937 random(1);
    const auto upTo = [&](unsigned limit) { return static_cast<double>(random() % limit); };
    // The ranges reach the awkward values: x scale runs from -1.5 to 1.4 and can be exactly 0,
    // alpha can be 0, and rotation is 0 at least half the time because of the upTo(2) factor.
    const std::function<void(DisplayObject&)> changes[] = {
        [&](DisplayObject& it) {
            // Dividing by 3 gives fractional positions, up to 899 / 3 = 299.67, so edges also fall
            // between pixels.
            it.setPosition({upTo(900) / 3, upTo(900) / 3});
        },
        [&](DisplayObject& it) { it.setScale(upTo(30) / 10 - 1.5, 1); },
        [&](DisplayObject& it) { it.setScale(-it.scale().x, 1); },
        [&](DisplayObject& it) { it.setRotation(upTo(2) * upTo(360)); },
        [&](DisplayObject& it) { it.setAlpha(upTo(4) / 3); },
        [&](DisplayObject& it) { it.setTint(random() & kWhite); },
        [&](DisplayObject& it) { it.setClip(Rect(0, 0, 40 + upTo(80), 100)); },
        [&](DisplayObject& it) { ui().addChild(it); },
    };
    for (int round = 0; round < 20; ++round) {
        for (const auto& change : changes) {
            change(*objects[random() % objects.size()]);
            // Rendering after each change makes eight patches pile up per round, so an error left
            // by an early one can still show in the comparison.
            stage().render(renderer);
        }
        const Pixels patched = render();
        renderer.forgetFrame();
        ASSERT_TRUE(render().data == patched.data) << "round " << round;
    }
}

TEST_F(Repaint, AMoveDamagesOnlyWhereItWasAndIs) {
    ui().backdrop("map/map0.jpg");
    GBitmap& block = ui().add<GBitmap>(Frames::getRed0()).covering({10, 10, 20, 20});
    ui().button("确定").at({300, 300});
    render();
    // Copied before the move, so that the next render cannot alter the frame it is compared with.
    const std::vector<Draw> before = renderer.lastFrame();
    block.setX(100);
    render();
    // Two separate 20 by 20 areas are expected, not one rectangle spanning x 10 to 120, and the
    // unmoved backdrop and button add nothing.
    EXPECT_THAT(damageBetween(before, renderer.lastFrame()),
                testing::UnorderedElementsAre(Rect(10, 10, 20, 20), Rect(100, 10, 20, 20)));
}

TEST_F(Repaint, AFullCacheKeepsWhatIsStillAskedFor) {
    LoadManager& loader = LoadManager::getInstance();
    const auto ask = [&](const std::string& url) {
        ui().load(url, [](const LoadFile&) {});
        wait();
    };
    for (int i = 0; i < 40; ++i) {
        ask("map/map0.jpg");
        ask(fmt::format("map/missing{}.jpg", i));  // a stand-in as large as the screen
        ASSERT_TRUE(loader.isCached("map/map0.jpg"));
    }
    // Its last request lies 39 rounds back. Its absence shows that the cache did overflow; without
    // this check a cache with no limit would pass too.
    EXPECT_FALSE(loader.isCached("map/missing0.jpg"));
    warnings.clear();
}

}  // namespace
}  // namespace talvero
