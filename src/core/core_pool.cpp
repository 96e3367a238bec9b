/*
 * Keeps one shelf of equal-sized memory blocks per pooled class. take hands out a free block or
 * adds one, and giveBack returns its index after the object's destructor has run. Blocks are not
 * freed in between, so their addresses stay valid.
 */
#include "core/core_pool.h"

#include <deque>
#include <queue>

#include "core/load_manager.h"

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>  // its macros do nothing in a build without the sanitizer
#else
#define ASAN_POISON_MEMORY_REGION(memory, size)
#define ASAN_UNPOISON_MEMORY_REGION(memory, size)
#endif

namespace talvero {

class Shelf {
public:
    std::size_t objectSize = 0;
    std::vector<std::unique_ptr<std::byte[]>> places;
    // A min-heap: with places 5 and 2 free, 2 goes out first.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> free;
};

namespace {

// A deque, since each class keeps a reference to its shelf and emplace_back must not move the
// others.
std::deque<Shelf> shelves;

}  // namespace

Shelf& CorePool::makeShelf(std::size_t objectSize) {
    return shelves.emplace_back(Shelf{objectSize});
}

std::pair<void*, std::size_t> CorePool::take(Shelf& shelf) {
    if (shelf.free.empty()) {
        shelf.free.push(shelf.places.size());
        shelf.places.push_back(std::make_unique<std::byte[]>(shelf.objectSize));
    }
    const std::size_t place = shelf.free.top();
    shelf.free.pop();
    ASAN_UNPOISON_MEMORY_REGION(shelf.places[place].get(), shelf.objectSize);
    return {shelf.places[place].get(), place};
}

void PoolRelease::giveBack() const {
    // Until the place is taken again, a sanitizer build reports access to it.
    ASAN_POISON_MEMORY_REGION(shelf->places[place].get(), shelf->objectSize);
    shelf->free.push(place);
}

std::size_t CorePool::size() {
    std::size_t count = 0;
    for (const Shelf& shelf : shelves) count += shelf.places.size();
    return count;
}

std::size_t CorePool::inUse() {
    std::size_t count = size();
    for (const Shelf& shelf : shelves) count -= shelf.free.size();
    return count;
}

void CorePool::disposeEffect() {
    LoadManager::getInstance().disposeByPrefix("effect/mag");
}

}  // namespace talvero
