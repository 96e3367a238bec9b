#pragma once

#include "core/bitmap.h"
#include "core/core_pool.h"
#include "core/load_manager.h"
#include "core/text_field.h"
#include "display/display_container.h"

namespace talvero {

/// A container that owns what is made through it: children, timers, loads and listeners. They all end when it is
/// cleared or released, so nothing can call back into it afterwards.
class GSprite : public Fluent<GSprite, DisplayContainer> {
public:
    ~GSprite() override;

    /// Takes a child from the pool and puts it on top.
    template <class T, class... Args>
    T& add(Args&&... args) {
        Pooled<T> child = CorePool::getInstanceFromPool<T>(std::forward<Args>(args)...);
        T& made = *child;
        adopt(std::move(child));
        return made;
    }
    /// Releases one of the objects that it owns; null is allowed.
    void remove(const DisplayObject* owned);
    /// Releases everything that it owns. Its own place, size and `on` listeners stay.
    void clear();

    void hold(Connection connection);
    void after(Millis delay, Action action) { hold(timers().after(delay, std::move(action))); }
    void every(Millis period, Action action) { hold(timers().every(period, std::move(action))); }
    /// Forty times a second, after the current screen's `update`.
    void eachFrame(Action action);
    /// The handler runs at once when the file is cached.
    void load(const std::string& url, LoadHandler handler);
    void loadAll(const std::vector<std::string>& urls, GroupHandler handler);

    /// The count badge: "9+" above 9, none at 0 or less.
    void setTipNumber(int number, Point position);

protected:
    /// Brings the badge back on top of children that came after it.
    void checkTipNumberIndex();

private:
    void adopt(Pooled<DisplayObject> child);

    std::vector<Pooled<DisplayObject>> owned_;
    std::vector<Connection> connections_;
    Ref<GSprite> badge_;
};

}  // namespace talvero
