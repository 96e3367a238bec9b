#pragma once

#include <concepts>
#include <memory>

namespace talvero {

/// Base of what a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    std::weak_ptr<void> lifetime() const {
        if (!alive_) alive_ = std::make_shared<char>();
        return alive_;
    }

protected:
    ~Referable() = default;

private:
    mutable std::shared_ptr<void> alive_;
};

/// A pointer that owns nothing and becomes null when its object is released, even if the pool reuses the memory.
template <class T>
class Ref {
public:
    Ref() = default;
    template <std::derived_from<T> U>
    Ref(U& object) : object_(&object), lifetime_(object.lifetime()) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

}  // namespace talvero
