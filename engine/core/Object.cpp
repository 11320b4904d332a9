#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> nextId{1};
}

Object::Object() : lifeline_(std::make_shared<detail::Lifeline>()), id_(nextId++) {
    lifeline_->target = this;
}

Object::Object(const Object&) : Object() {}

Object::~Object() { lifeline_->target = nullptr; }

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
