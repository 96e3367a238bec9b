#pragma once

namespace talvero {

/// Destroys every singleton, the youngest first, so that the next client starts afresh.
void destroySingletons();
void registerSingleton(void (*destroy)());

/// Made on first use and kept for the whole run.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!instance_) {
            instance_ = new T;
            registerSingleton([] {
                const T* dying = instance_;
                instance_ = nullptr;
                delete dying;
            });
        }
        return *instance_;
    }
    /// For destructors, which must not bring a singleton back to life.
    static T* existing() { return instance_; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace talvero
