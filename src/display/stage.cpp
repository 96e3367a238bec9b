/*
 * Turns raw pointer input into press, move, release, out and click events, and holds the input
 * focus. A gesture runs from pointerPressed through pointerMoved to pointerReleased, and moves or
 * releases outside one are ignored. Two references carry it: the object that was pressed, which
 * decides about the click, and the one now under the pointer, which decides about Out.
 */
#include "display/stage.h"

#include <utility>

#include "display/text_input.h"

namespace talvero {

DisplayObject& Stage::objectAt(Point position) {
    DisplayObject* hit = hitTest(position);
    return hit ? *hit : *this;
}

void Stage::send(EventType type, const Ref<DisplayObject>& target) {
    Event event{type, target, pointer_};
    // An event whose target has just gone still concerns those who follow the gesture on the stage.
    (target && target->stage() ? *target : *this).bubble(event);
}

void Stage::hover(const Ref<DisplayObject>& target) {
    const Ref<DisplayObject> left = std::exchange(hovered_, target);
    if (left && left.get() != target.get()) send(EventType::Out, left);
}

void Stage::pointerPressed(Point position) {
    pointer_ = position;
    down_ = true;
    pressed_ = hovered_ = objectAt(position);
    // Focus goes before the press is sent, so listeners already see the old field without it.
    if (pressed_.get() != focus()) setFocus(nullptr);
    send(EventType::Press, Ref(pressed_));
}

void Stage::pointerMoved(Point position) {
    if (!down_) return;  // a finger does not hover, so neither does the mouse
    pointer_ = position;
    const Ref<DisplayObject> target = objectAt(position);
    hover(target);
    send(EventType::Move, target);
}

void Stage::pointerReleased(Point position) {
    if (!std::exchange(down_, false)) return;
    pointer_ = position;
    const Ref<DisplayObject> target = objectAt(position);
    hover(target);
    send(EventType::Release, target);
    hovered_ = {};
    // The pressed object is looked up after the Release listeners have run, so one that calls
    // cancelClick still prevents the click. Releasing over another object gives none either.
    if (target && std::exchange(pressed_, {}).get() == target.get()) send(EventType::Click, target);
}

void Stage::cancelClick() {
    // Emptying the reference first makes a second call in the same gesture do nothing.
    if (const Ref<DisplayObject> pressed = std::exchange(pressed_, {})) send(EventType::Out, pressed);
}

TextInput* Stage::focus() const {
    return focus_.get();
}

void Stage::setFocus(TextInput* field) {
    if (field == focus()) return;
    if (focus_) focus_->setFocused(false);
    focus_ = field ? Ref<TextInput>(*field) : Ref<TextInput>();
    if (field) field->setFocused(true);
}

void Stage::render(Renderer& renderer) {
    renderer.beginFrame();
    draw(renderer, {.clip = {{}, renderer.size()}});
    renderer.endFrame();
    dirty_ = false;
}

}  // namespace talvero
