#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// While an object tree is being copied, every handle copied inside it registers here so that
// handles pointing into the original tree can be pointed at the copies afterwards.
class RefRemap {
public:
    using Fixup = void (*)(void* ref, RefRemap& remap);
    void record(void* ref, Fixup fixup) { pending_.push_back({ref, fixup}); }
    void map(const Object* original, Object* copy) { pairs_[original] = copy; }
    // The copy that stands for `original`, or null when it lies outside the copied tree.
    Object* find(const Object* original) const;
    // Re-points every recorded handle (called once the whole tree is copied).
    void apply();
    static RefRemap*& current();

private:
    struct Pending {
        void* ref;
        Fixup fixup;
    };
    std::vector<Pending> pending_;
    std::unordered_map<const Object*, Object*> pairs_;
};
}  // namespace detail

// Weak handle to an object or component: reads empty once the target is destroyed. This is
// how everything that does not own an object refers to it.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        reset(other.get());
    }
    Ref(const Ref& other) : life_(other.life_), ptr_(other.ptr_) { recordCopy(); }
    Ref& operator=(const Ref& other) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;

    // The target, or null when it is missing or destroyed.
    T* get() const { return (life_ && life_->target) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when the handle once pointed at something that has since been destroyed.
    bool wasDestroyed() const { return life_ && !life_->target; }
    void reset(T* target = nullptr) {
        ptr_ = target;
        life_ = nullptr;
        if (target) {
            life_ = asObject(target)->lifeline();
        }
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <typename U>
    friend class Ref;

    static const Object* asObject(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<const Object*>(target);
        }
    }

    void recordCopy() {
        if (ptr_ && detail::RefRemap::current()) {
            detail::RefRemap::current()->record(this, &fixup);
        }
    }

    static void fixup(void* ref, detail::RefRemap& remap) {
        auto* self = static_cast<Ref*>(ref);
        if (!self->get()) {
            return;
        }
        Object* copy = remap.find(asObject(self->ptr_));
        if (copy) {
            self->reset(dynamic_cast<T*>(copy));
        }
    }

    std::shared_ptr<detail::Lifeline> life_;
    T* ptr_ = nullptr;
};

// True when the handle's target is missing or destroyed (the test the system makes everywhere).
template <typename T>
bool IsMissing(const Ref<T>& ref) {
    return !ref;
}

}  // namespace engine
