#include "engine/core/FrameHooks.h"

#include <vector>

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Hook {
    int token;
    FramePhase phase;
    std::function<void()> fn;
};
struct HookList {
    std::vector<Hook> hooks;
    int next = 1;
};
}  // namespace

int FrameHooks::add(FramePhase phase, std::function<void()> hook) {
    auto& list = StaticSlot<HookList>::get();
    int token = list.next++;
    list.hooks.push_back({token, phase, std::move(hook)});
    return token;
}

void FrameHooks::remove(int token) {
    auto& list = StaticSlot<HookList>::get();
    for (auto& h : list.hooks) {
        if (h.token == token) {
            h.fn = nullptr;
        }
    }
}

void FrameHooks::run(FramePhase phase) {
    auto& list = StaticSlot<HookList>::get();
    // Hooks may add hooks while running; index loop over a growing vector.
    for (size_t i = 0; i < list.hooks.size(); ++i) {
        if (list.hooks[i].phase == phase && list.hooks[i].fn) {
            auto fn = list.hooks[i].fn;
            fn();
        }
    }
    std::erase_if(list.hooks, [](const Hook& h) { return !h.fn; });
}

}  // namespace engine
