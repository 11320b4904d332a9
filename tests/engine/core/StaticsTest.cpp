/*
 * Checks that a lazily created slot yields one shared instance even when several threads ask for
 * it at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Statics.h"

using namespace engine;

namespace {

std::atomic<int> made{0};

struct Shared {
    Shared() { made++; }
    int value = 7;
};

TEST(StaticSlot, ThreadsThatReadASlotWhileItIsCreatedAllSeeTheOneInstance) {
    // An instance left from earlier would keep made at 0.
    Statics::resetAll();
    made = 0;
    std::atomic<bool> go{false};
    std::vector<Shared*> seen(8, nullptr);
    std::vector<std::thread> readers;
    for (size_t i = 0; i < seen.size(); ++i) {
        readers.emplace_back([&, i] {
            // Spinning lets the readers reach get() as close together as possible, racing the main
            // thread as well.
            while (!go) {
            }
            seen[i] = &StaticSlot<Shared>::get();
            EXPECT_EQ(seen[i]->value, 7);
        });
    }
    go = true;
    Shared& mine = StaticSlot<Shared>::get();
    for (auto& t : readers) {
        t.join();
    }
    for (Shared* s : seen) {
        EXPECT_EQ(s, &mine);
    }
    EXPECT_EQ(made.load(), 1);
    Statics::resetAll();
    EXPECT_FALSE(StaticSlot<Shared>::exists());
}

}  // namespace
