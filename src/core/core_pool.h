#pragma once

#include <memory>
#include <utility>

namespace talvero {

class Shelf;

/// Destroys a pooled object and gives its place back.
struct PoolRelease {
    Shelf* shelf = nullptr;
    std::size_t place = 0;

    template <class T>
    void operator()(T* object) const {
        object->~T();
        giveBack();
    }
    void giveBack() const;
};

/// The one owner of a pooled object.
template <class T>
using Pooled = std::unique_ptr<T, PoolRelease>;

/// Keeps the memory of every display object that it has ever made, class by class, and hands out the oldest free
/// place first. The constructor and destructor do the resetting, so nothing of an earlier use can linger.
class CorePool {
public:
    template <class T, class... Args>
    static Pooled<T> getInstanceFromPool(Args&&... args) {
        static Shelf& shelf = makeShelf(sizeof(T));
        const auto [memory, place] = take(shelf);
        return Pooled<T>(new (memory) T(std::forward<Args>(args)...), PoolRelease{&shelf, place});
    }

    /// How many places there are, free or not. It never shrinks.
    static std::size_t size();
    static std::size_t inUse();

    /// Frees the cached files of the battle effects. A clip that is still playing keeps its pictures.
    static void disposeEffect();

private:
    static Shelf& makeShelf(std::size_t objectSize);
    static std::pair<void*, std::size_t> take(Shelf& shelf);
};

}  // namespace talvero
