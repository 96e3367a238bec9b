/*
 * Ties the lifetime of children, timers, loads and listeners to one container. Children live in
 * `owned_` and callbacks in `connections_`; `clear` empties both, and the destructor calls it
 * after leaving the parent.
 */
#include "core/sprite.h"

#include "core/scene.h"
#include "core/util.h"

namespace talvero {

GSprite::~GSprite() {
    removeFromParent();
    clear();
}

void GSprite::adopt(Pooled<DisplayObject> child) {
    addChild(*child);
    owned_.push_back(std::move(child));
}

void GSprite::remove(const DisplayObject* owned) {
    const auto found =
        std::find_if(owned_.begin(), owned_.end(), [&](const auto& child) { return child.get() == owned; });
    if (found == owned_.end()) return;
    // Moved out first, so the child is destroyed at the end of the function, when `owned_` no
    // longer lists it and can be changed again by its destructor.
    const Pooled<DisplayObject> leaving = std::move(*found);
    owned_.erase(found);
}

void GSprite::clear() {
    // Callbacks go before children, so none can fire into a half-emptied sprite.
    connections_.clear();
    while (!owned_.empty()) {
        // One at a time, the newest first, each off the list before it is destroyed.
        const Pooled<DisplayObject> leaving = std::move(owned_.back());
        owned_.pop_back();
    }
}

void GSprite::hold(Connection connection) {
    // Finished connections are dropped here, or a long-lived sprite that keeps starting timers
    // would gather them without end.
    std::erase_if(connections_, [](const Connection& held) { return !held.active(); });
    connections_.push_back(std::move(connection));
}

void GSprite::eachFrame(Action action) {
    hold(Scene::getInstance().frame.connect(std::move(action)));
}

// A handler that ran at once may have released this sprite, so only a load that is still pending is held.

void GSprite::load(const std::string& url, LoadHandler handler) {
    Connection loading = LoadManager::getInstance().addLoadFile(url, std::move(handler));
    if (loading.active()) hold(std::move(loading));
}

void GSprite::loadAll(const std::vector<std::string>& urls, GroupHandler handler) {
    Connection loading = LoadManager::getInstance().addLoadFiles(urls, std::move(handler));
    if (loading.active()) hold(std::move(loading));
}

void GSprite::setTipNumber(int number, Point position) {
    // The old badge goes first, so changing the number never stacks two.
    remove(badge_.get());
    if (number <= 0) return;
    badge_ = add<GSprite>().at(position);
    badge_->setMouseEnable(false, false);
    badge_->add<GBitmap>().load(iconUrl("62.png"));
    badge_->add<GTextField>(number > 9 ? "9+" : std::to_string(number), F35).topCentreAt({17, -2});
}

void GSprite::checkTipNumberIndex() {
    if (badge_) addChild(*badge_);
}

}  // namespace talvero
