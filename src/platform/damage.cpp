#include "platform/damage.h"

namespace talvero {
namespace {

/// An upright picture snaps to whole pixels, so a move by less than one changes nothing.
bool looksTheSame(const Draw& a, const Draw& b) {
    if (a.picture != b.picture || a.area != b.area || a.visible != b.visible || a.paint != b.paint) return false;
    const Matrix &m = a.placement, &n = b.placement;
    if (m.upright() && n.upright()) return (m.a < 0) == (n.a < 0) && (m.d < 0) == (n.d < 0);
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

/// Neighbours are joined too: each rectangle costs a pass over the frame.
void include(std::vector<Rect>& damage, Rect area) {
    constexpr double kNear = 8;
    const auto isNear = [&](const Rect& other) { return !other.intersected(area.grown(kNear)).empty(); };
    for (auto near = damage.end(); (near = std::ranges::find_if(damage, isNear)) != damage.end();) {
        area = area.united(*near);
        damage.erase(near);
    }
    damage.push_back(area);
}

}  // namespace

std::vector<Rect> damageBetween(const std::vector<Draw>& before, const std::vector<Draw>& after) {
    // Draws that both frames have, in the same order, cancel out; every other one is damage.
    std::vector<Rect> damage;
    auto old = before.begin();
    for (const Draw& draw : after) {
        const auto twin = std::find_if(old, before.end(), [&](const Draw& other) { return looksTheSame(draw, other); });
        if (twin == before.end()) {
            include(damage, draw.visible);
            continue;
        }
        for (; old != twin; ++old) include(damage, old->visible);
        ++old;
    }
    for (; old != before.end(); ++old) include(damage, old->visible);
    return damage;
}

}  // namespace talvero
