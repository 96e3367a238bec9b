/*
 * Draws one slot of the line-up and turns a press on its portrait into a drag, which lasts until
 * the release or until the pointer slips off; `onDrop` then settles where the figure goes.
 */
#include "game/creatures/player_element.h"

namespace talvero {
namespace {

constexpr Rect kDragBounds{0, 370, 470, 230};
/// The middle of the portrait.
constexpr Point kDropPoint{91, -14};

}  // namespace

PlayerElement::PlayerElement(int slot) {
    moveToSlot(slot);
    jiaContainer.icon("216.png");
    addPlusMark(jiaContainer, {43, 43});
    portrait_.on(EventType::Press, [this](Event& event) {
        bringToFront();
        callIfSet(onSelect);
        startDrag(event.stagePosition);
    });
}

void PlayerElement::setCreature(const PetRecord* pet) {
    jiaContainer.setVisible(!pet);
    portrait_.setVisible(pet);
    if (pet) portrait_.load(roleUrl(pet->imageID));
}

void PlayerElement::moveToSlot(int slot) {
    curPosID = slot;
    setPosition(kSlotPositions[slot]);
}

void PlayerElement::select() {
    if (!portrait_.visible()) return;
    portrait_.dispatch(EventType::Press);
    // No release follows this press, so the drag is ended by hand and drops the figure where it
    // stands.
    endDrag();
}

void PlayerElement::startDrag(Point pressed) {
    Stage& stage = Scene::getInstance().stage;
    // Keeps the grabbed point under the finger: gripped at (30, -10), with the finger at (200,
    // 400), the figure goes to (170, 410).
    const Point grip = globalToLocal(pressed);
    moves_ = stage.listen(EventType::Move, [this, grip](Event& event) {
        const Point wanted = parent()->globalToLocal(event.stagePosition) - grip;
        setPosition({std::clamp(wanted.x, kDragBounds.x, kDragBounds.right()),
                     std::clamp(wanted.y, kDragBounds.y, kDragBounds.bottom())});
        // Tested after the move, so that only the edge of the bounds, and never a fast finger, loses the portrait.
        if (!portrait_.bounds().contains(globalToLocal(event.stagePosition))) endDrag();
    });
    release_ = stage.listen(EventType::Release, [this](Event&) { endDrag(); });
}

// Both listeners go first, so that one drag drops once. A figure at (100, 400) reports (191, 386).
void PlayerElement::endDrag() {
    moves_.cancel();
    release_.cancel();
    callIfSet(onDrop, position() + kDropPoint);
}

}  // namespace talvero
