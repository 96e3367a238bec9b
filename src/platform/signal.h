#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace talvero {

using Action = std::function<void()>;

/// A callback that belongs to whoever holds its `Connection`; the caller only has a weak pointer to it.
struct Slot {
    /// Set once it will never be called again.
    bool spent = false;
};

template <class... Args>
struct CallbackSlot : Slot {
    explicit CallbackSlot(std::function<void(Args...)> function) : call(std::move(function)) {}
    std::function<void(Args...)> call;
};

/// Keeps a listener, timer, load or transfer alive. Dropping it cancels that, even from inside its own callback.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { cancel(); }

    /// Whether the callback may still be called.
    bool active() const { return slot_ && !slot_->spent; }
    void cancel();

private:
    std::shared_ptr<Slot> slot_;
};

/// The calling side of a `Connection`.
template <class... Args>
class Callback {
public:
    Connection bind(std::function<void(Args...)> function) {
        auto slot = std::make_shared<CallbackSlot<Args...>>(std::move(function));
        slot_ = slot;
        return Connection(std::move(slot));
    }

    bool wanted() const {
        const auto slot = slot_.lock();
        return slot && !slot->spent;
    }
    void operator()(Args... args) const {
        if (const auto slot = slot_.lock(); slot && !slot->spent) slot->call(args...);
    }
    /// Calls it for the last time.
    void finish(Args... args) const {
        const auto slot = slot_.lock();
        if (!slot || slot->spent) return;
        slot->spent = true;
        slot->call(args...);
    }

private:
    std::weak_ptr<CallbackSlot<Args...>> slot_;
};

/// Calls its listeners in the order they came. A listener may drop any connection, or destroy the signal.
template <class... Args>
class Signal {
public:
    Connection connect(std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const Callback<Args...>& callback) { return !callback.wanted(); });
        return listeners_.emplace_back().bind(std::move(listener));
    }

    void emit(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

/// Calls a copy of a stored function, which may therefore destroy the object that stores it.
template <class Function, class... Args>
void callIfSet(const Function& stored, Args&&... args) {
    if (stored) Function{stored}(std::forward<Args>(args)...);
}

}  // namespace talvero
