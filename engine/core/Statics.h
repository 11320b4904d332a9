#pragma once

#include <functional>

namespace engine {

// Registry of resets for class-wide state. Every singleton or static field of the engine and
// of the system registers how to forget itself, so a test (or a second run in one process)
// starts from nothing.
class Statics {
public:
    // Registers a reset; called once per piece of state, when it is first created.
    static void registerReset(std::function<void()> reset);
    // Runs every registered reset (newest first) and forgets them.
    static void resetAll();
};

// Helper for lazily created class-wide state: `static T& s = Statics::keep<T>();` style use is
// awkward with resets, so singletons call `StaticSlot<T>::get()` which re-creates after a reset.
template <typename T>
class StaticSlot {
public:
    static T& get() {
        if (!instance_) {
            instance_ = new T();
            Statics::registerReset([] {
                delete instance_;
                instance_ = nullptr;
            });
        }
        return *instance_;
    }
    static bool exists() { return instance_ != nullptr; }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
