/*
 * Keeps one list of hooks for all frame phases and calls those of a phase when the engine reaches
 * it. Adding inserts at the sorted place, removing only empties the entry's function, and run
 * works from a list of tokens and erases emptied entries at its end. Tokens, not positions,
 * identify a hook, because hooks may change the list while it is being run.
 */
#include "engine/core/FrameHooks.h"

#include <algorithm>
#include <vector>

#include "engine/core/ExceptionBoundary.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Hook {
    int token;
    FramePhase phase;
    HookOrder order;
    std::function<void()> fn;
};
struct HookList {
    std::vector<Hook> hooks;  // sorted by order, then by token
    int next = 1;
};

const char* phaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::BeginFrame:
            return "BeginFrame hook";
        case FramePhase::PhysicsStep:
            return "PhysicsStep hook";
        case FramePhase::AfterUpdate:
            return "AfterUpdate hook";
        case FramePhase::Tweens:
            return "Tweens hook";
        case FramePhase::Draw:
            return "Draw hook";
        case FramePhase::EndOfFrame:
            return "EndOfFrame hook";
    }
    return "frame hook";
}
}  // namespace

int FrameHooks::add(FramePhase phase, HookOrder order, std::function<void()> hook) {
    auto& list = StaticSlot<HookList>::get();
    int token = list.next++;
    // upper_bound lands behind equal orders, which keeps them in the order of adding: a hook of
    // 300 joining 100, 300, 500 goes to index 2.
    auto at = std::upper_bound(list.hooks.begin(), list.hooks.end(), order,
                               [](HookOrder o, const Hook& h) { return o < h.order; });
    list.hooks.insert(at, {token, phase, order, std::move(hook)});
    return token;
}

int FrameHooks::add(FramePhase phase, std::function<void()> hook) {
    return add(phase, HookOrder::Product, std::move(hook));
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
    // Hooks may add hooks while running: a snapshot of the tokens due now, each looked up
    // again before its call (it may have been removed meanwhile).
    std::vector<int> due;
    for (const Hook& h : list.hooks) {
        if (h.phase == phase && h.fn) {
            due.push_back(h.token);
        }
    }
    for (int token : due) {
        auto it = std::find_if(list.hooks.begin(), list.hooks.end(),
                               [token](const Hook& h) { return h.token == token; });
        if (it == list.hooks.end() || !it->fn) {
            continue;
        }
        // The call uses a copy: a hook that removes itself would otherwise empty its own function
        // in mid-call, and an add could move the vector's entries.
        auto fn = it->fn;
        ExceptionBoundary::call(nullptr, phaseName(phase), fn);
    }
    std::erase_if(list.hooks, [](const Hook& h) { return !h.fn; });
}

}  // namespace engine
