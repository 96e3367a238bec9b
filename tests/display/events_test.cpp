/*
 * Pins down hit testing, event bubbling, redraw requests and inherited drawing effects of the
 * display tree. box() puts a picture of the given size into a group, which gives the group an area
 * to hit. hit() asks the stage what lies at a point, and gets the stage itself where no box does.
 */
#include "core/frames.h"
#include "support/bare_stage.h"

namespace talvero {
namespace {

class DisplayList : public BareStage {
protected:
    static Scope& box(Scope& parent, const Rect& area) {
        Scope& made = parent.group().at(area.origin());
        made.picture(Frames::getAlpha()).sized(area.size());
        return made;
    }
    static DisplayObject* hit(Point point) { return &stage().objectAt(point); }
};

TEST_F(DisplayList, HitsGoThroughTransformsAndClips) {
    Scope& scaled = box(ui(), {100, 100, 50, 50}).scaled(2);
    Scope& mirrored = box(ui(), {400, 100, 50, 50});
    mirrored.setScale(-1, 1);
    Scope& turned = box(ui(), {0, 0, 200, 20}).centredAt({300, 500});
    turned.setRotation(90);
    Scope& clipped = box(ui(), {100, 700, 200, 200});
    clipped.setClip(Rect{0, 0, 200, 50});

    // The box scaled by 2 reaches from 100 to 200, the mirrored one extends left from 400 to 350,
    // the turned one is 20 wide and 200 tall about (300, 500), and the clip ends the last one at y
    // = 750.
    const std::pair<Point, DisplayObject*> cases[] = {
        {{199, 199}, &scaled}, {{201, 150}, &stage()}, {{360, 120}, &mirrored}, {{410, 120}, &stage()},
        {{300, 590}, &turned}, {{380, 500}, &stage()}, {{150, 749}, &clipped},  {{150, 751}, &stage()},
    };
    for (const auto& [point, expected] : cases) EXPECT_EQ(hit(point), expected) << point.x << ", " << point.y;
}

TEST_F(DisplayList, InputSwitchesDecideTheTarget) {
    Scope& below = box(ui(), {0, 0, 100, 100});
    Scope& outer = box(ui(), {0, 0, 100, 100});
    Scope& inner = box(outer, {0, 0, 50, 50});
    ui().label("一段不拦截点击的文字");
    EXPECT_EQ(hit({10, 10}), &inner);
    // The first switch is for the object itself, the second for its children. With the children
    // off, inner's area counts as outer's; with only itself off, outer lets (80, 80) through to
    // below.
    outer.setMouseEnable(true, false);
    EXPECT_EQ(hit({10, 10}), &outer);
    outer.setMouseEnable(false, true);
    EXPECT_EQ(hit({10, 10}), &inner);
    EXPECT_EQ(hit({80, 80}), &below);
    inner.setVisible(false);
    EXPECT_EQ(hit({10, 10}), &below);
}

TEST_F(DisplayList, EventsBubbleWithTargetAndLocalPosition) {
    Scope& outer = box(ui(), {100, 100, 200, 200}).scaled(2);
    Scope& inner = box(outer, {10, 10, 50, 50});
    std::vector<Point> heard;
    for (Scope* listener : {&inner, &outer}) {
        listener->on(EventType::Click, [&](Event& event) {
            EXPECT_EQ(event.target.get(), &inner);
            heard.push_back(event.local);
        });
    }
    tap({140, 160});
    inner.dispatch(EventType::Click, Point{1, 2});
    // Pressed on inner but released on outer, which spans 100 to 500, this is no click for either.
    stage().pointerPressed({140, 160});
    stage().pointerReleased({400, 400});
    // inner's corner is at 100 + 2 * 10 = 120, so the tap is (20 / 2, 40 / 2) = (10, 20) in it,
    // and outer adds inner's position of (10, 10).
    EXPECT_THAT(heard, testing::ElementsAre(Point{10, 20}, Point{20, 30}, Point{1, 2}, Point{11, 12}));
}

TEST_F(DisplayList, AListenerMayReleaseItsAncestors) {
    std::string log;
    Scope& window = box(ui(), {0, 0, 100, 100}).onTap([&] { log += "window "; });
    Connection late;
    box(window, {0, 0, 50, 50}).onTap([&, name = std::string("a capture that must stay alive ")] {
        // Removes an ancestor of the listener that is running. The closure must last until it
        // returns, the new box in the same memory must not get this event, and the screen must
        // still hear it. A listener added meanwhile does not.
        ui().remove(&window);
        // The pool hands the very same memory out again.
        EXPECT_EQ(&box(ui(), {0, 0, 100, 100}).onTap([&] { log += "stranger "; }), &window);
        late = stage().listen(EventType::Click, [&](Event&) { log += "late "; });
        log += name;
    });
    ui().onTap([&] { log += "screen"; });
    tap({10, 10});
    EXPECT_EQ(log, "a capture that must stay alive screen");
}

TEST_F(DisplayList, OnlyAVisibleChangeAsksForARedraw) {
    GTextField& shown = ui().label("甲");
    GTextField& hidden = ui().group().shown(false).label("乙");
    render();
    shown.setText("甲");
    shown.setPosition({});
    hidden.setText("丙");
    wait(1s);
    EXPECT_FALSE(stage().needsRedraw());
    shown.setVisible(false);
    EXPECT_TRUE(stage().needsRedraw());
}

TEST_F(DisplayList, TintAlphaGreyAndClipsAreInherited) {
    const Picture red(Pixels(4, 4, 0xFFFF0000));
    const auto patch = [&](double x) -> Scope& {
        Scope& group = ui().group().at({x, 0});
        group.picture(red).sized({20, 20});
        return group;
    };
    patch(0).setTint(ct0);
    patch(20).setGrey(true);
    patch(40).setAlpha(0.5);
    patch(60).setClip(Rect{0, 0, 10, 20});
    const Pixels frame = render();
    EXPECT_EQ(frame.at(10, 10), 0xFF000000);
    // Pure red in grey is 0.299 * 255, about 76 or 0x4C.
    EXPECT_EQ(frame.at(30, 10), 0xFF4C4C4C);
    EXPECT_NEAR(frame.at(50, 10) & 255, 127, 3);
    EXPECT_EQ(frame.at(65, 10), 0xFFFF0000);
    EXPECT_EQ(frame.at(75, 10), 0xFFFFFFFF);
}

}  // namespace
}  // namespace talvero
