/*
 * Ends callbacks by marking their slot spent, which the calling side checks before each call.
 */
#include "platform/signal.h"

#include <utility>

namespace talvero {

Connection& Connection::operator=(Connection&& other) noexcept {
    // Taken out before `cancel`, so that assigning a connection to itself keeps its callback.
    std::shared_ptr<Slot> next = std::move(other.slot_);
    cancel();
    slot_ = std::move(next);
    return *this;
}

void Connection::cancel() {
    if (const auto slot = std::exchange(slot_, nullptr)) slot->spent = true;
}

}  // namespace talvero
