#pragma once

#include <atomic>
#include <functional>
#include <mutex>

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
    // Safe from any thread: threads that log read slots while the main thread creates them.
    static T& get() {
        if (T* existing = instance_.load(std::memory_order_acquire)) {
            return *existing;
        }
        std::lock_guard lock(mutex_);  // recursive: a constructor may fetch other state of T's
        if (T* existing = instance_.load(std::memory_order_acquire)) {
            return *existing;
        }
        T* made = new T();
        instance_.store(made, std::memory_order_release);
        Statics::registerReset([] {
            std::lock_guard resetLock(mutex_);
            // The slot still answers while the old state goes, as destructors may look.
            delete instance_.load(std::memory_order_acquire);
            instance_.store(nullptr, std::memory_order_release);
        });
        return *made;
    }
    static bool exists() { return instance_.load(std::memory_order_acquire) != nullptr; }

  private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::recursive_mutex mutex_;
};

}  // namespace engine
