/*
 * Checks scrolling lists, tick boxes and pages by feeding pointer events to the stage frame by
 * frame. The speed of a swipe comes from how far its points lie apart, so the expected positions
 * follow from the paths. Rows are built by a callback and exist only while in view, which is why
 * purchases and ticks are kept in the fixture.
 */
#include <numeric>

#include "support/bare_stage.h"
#include "widgets/row_list.h"

namespace talvero {
namespace {

using testing::ElementsAre;

class Lists : public BareStage {
protected:
    // Rows are 100 high in a view of 500, so five fit, and row n starts at y = 100 n.
    RowList& listOf(int count) {
        std::vector<int> ids(count);
        std::iota(ids.begin(), ids.end(), 0);
        RowList& list = ui().rows({0, 0, 600, 500}, 100).show(ids, [this](Scope& row, int id) {
            row.button("购买").onTap([this, id] { bought.push_back(id); });
            ticks.box(row, id);
        });
        wait();
        return list;
    }
    /// A frame passes after each move.
    static void swipe(const std::vector<Point>& path) {
        // The press is followed by a move to the same point, so the first frame has no movement.
        stage().pointerPressed(path.front());
        for (const Point point : path) {
            stage().pointerMoved(point);
            wait(Scene::kFrame);
        }
        stage().pointerReleased(path.back());
    }
    // Returns one position more than `frames`, the first from before any time has passed.
    static std::vector<double> course(RowList& list, int frames) {
        std::vector<double> ys{list.contentY()};
        while (frames-- > 0) {
            wait(Scene::kFrame);
            ys.push_back(list.contentY());
        }
        return ys;
    }

    std::vector<int> bought;
    Ticks<> ticks;
};

TEST_F(Lists, AFlingFromAButtonDoesNotPressIt) {
    RowList& list = listOf(1000);
    swipe({{50, 420}, {50, 370}, {50, 340}});
    // The drag covers 420 - 340 = 80. Its last frame moved 30, and the fling goes on with steps of
    // 30, 27 and 24.
    EXPECT_THAT(course(list, 3), ElementsAre(-80, -110, -137, -161));
    EXPECT_TRUE(list.isMoving());
    EXPECT_THAT(bought, testing::IsEmpty());

    // Brings row 500 to the top. A move of 25 is too short for a drag, so the release still
    // presses that row's button.
    list.setContentY(-50'000);
    swipe({{50, 20}, {50, 45}});
    EXPECT_FALSE(list.isMoving());
    EXPECT_THAT(bought, ElementsAre(500));
    EXPECT_EQ(list.content().children().size(), 5u) << "only the rows in view exist";
}

TEST_F(Lists, TheEndsResistAndSpringBack) {
    RowList& list = listOf(6);
    // Six rows in this view scroll from 0 to -100. A pull of 100 beyond an end moves the content
    // by only 10.
    swipe({{300, 100}, {300, 200}});
    EXPECT_THAT(course(list, 3), ElementsAre(10, 3, 0, 0));
    swipe({{300, 400}, {300, 200}});
    EXPECT_EQ(course(list, 20).back(), -100);

    list.show(std::vector{1}, [](Scope&, int) {});
    EXPECT_EQ(list.contentY(), 0) << "a shorter list is not left scrolled out of view";
    swipe({{300, 400}, {300, 300}});
    EXPECT_THAT(course(list, 3), ElementsAre(-10, -8, -6, -4));
}

TEST_F(Lists, TicksOutliveTheirRows) {
    RowList& list = listOf(50);
    ticks.mayTick = [](int id) { return id != 1; };
    for (const int row : {2, 1, 0}) tap({490, row * 100 + 30});
    // Scrolls the ticked rows out of view and back, so that their boxes have to take their state
    // from `ticks` again.
    list.setContentY(-3000);
    list.toTop();
    EXPECT_THAT(ticks.ids(), ElementsAre(2, 0));
    EXPECT_TRUE(list.find<GSelectButton>(2)->getCurSelected());
    EXPECT_FALSE(list.find<GSelectButton>(1)->getCurSelected());

    // The new object starts empty and without the `mayTick` rule. In radio mode a second tap on
    // row 3 leaves it ticked.
    ticks = Ticks<>(Ticks<>::Radio);
    list.refresh();
    for (const int row : {2, 3, 3}) tap({490, row * 100 + 30});
    EXPECT_THAT(ticks.ids(), ElementsAre(3));
    EXPECT_FALSE(list.find<GSelectButton>(2)->getCurSelected());
}

TEST_F(Lists, PagesTurnOneAtATimeByTheLastFramesDirection) {
    auto& pager = ui().add<ChangePageController>(Rect{0, 0, 640, 500}, 3);
    const std::vector<Point> left{{600, 50}, {500, 50}, {10, 50}}, right{{10, 50}, {100, 50}, {200, 50}};
    // The last frame stands still, so the page stays, however far the finger went before.
    const std::vector<Point> halted{{600, 50}, {500, 50}, {100, 50}, {100, 50}};
    // Swipes beyond the first or the last page change nothing, and the long last step of `left`
    // still turns just one page.
    for (const auto& [path, page] : {std::pair{right, 0}, {left, 1}, {halted, 1}, {left, 2}, {left, 2}, {right, 1}}) {
        swipe(path);
        wait(2s);
        EXPECT_EQ(pager.content().x(), -640 * page);
    }
}

}  // namespace
}  // namespace talvero
