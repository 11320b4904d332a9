/*
 * Gives each object its id and lifeline, keeps the count of live objects, and resolves recorded
 * references to copies through RefRemap.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectCount.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> nextId{1};
std::atomic<long> live{0};
}  // namespace

Object::Object() : lifeline_(std::make_shared<detail::Lifeline>()), id_(nextId++) {
    lifeline_->target = this;
    live.fetch_add(1, std::memory_order_relaxed);
}

// Delegating to the default constructor also counts the copy, matching the destructor's decrement.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    // Handles may keep the lifeline allocated after this; the null target tells them the object is
    // gone.
    lifeline_->target = nullptr;
    live.fetch_sub(1, std::memory_order_relaxed);
}

long LiveObjectCount() {
    return live.load(std::memory_order_relaxed);
}

}  // namespace engine

#include "engine/core/Ref.h"

namespace engine::detail {

Object* RefRemap::find(const Object* original) const {
    auto it = pairs_.find(original);
    return it == pairs_.end() ? nullptr : it->second;
}

void RefRemap::apply() {
    for (const auto& p : pending_) {
        p.fixup(p.ref, *this);
    }
    pending_.clear();
}

RefRemap*& RefRemap::current() {
    static thread_local RefRemap* remap = nullptr;
    return remap;
}

}  // namespace engine::detail
