/*
 * Checks that end-of-frame hooks run by their declared HookOrder and, within one order, by
 * registration, even while a running hook adds and removes others, by comparing the names they
 * append over two frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

TEST(FrameHooks, HooksOfOnePhaseRunInTheirDeclaredOrderWhateverTheRegistrationOrder) {
    engine::testing::Harness h;
    std::vector<std::string> ran;
    auto hook = [&](const char* name) { return [&ran, name] { ran.push_back(name); }; };
    FrameHooks::add(FramePhase::EndOfFrame, HookOrder::Product, hook("product"));
    FrameHooks::add(FramePhase::EndOfFrame, HookOrder::Ui, hook("ui"));
    FrameHooks::add(FramePhase::EndOfFrame, hook("product, added later"));
    FrameHooks::add(FramePhase::EndOfFrame, HookOrder::Physics, hook("physics"));
    // Registered ahead of the other Network hook, so it still runs once in the first frame.
    int removable = FrameHooks::add(FramePhase::EndOfFrame, HookOrder::Network, hook("removed"));
    FrameHooks::add(FramePhase::EndOfFrame, HookOrder::Network, [&, removable] {
        ran.push_back("network");
        FrameHooks::remove(removable);  // removed while the phase runs: it is skipped
        // Audio's turn has passed by now, so this hook first runs in the second frame, between
        // network and ui.
        FrameHooks::add(FramePhase::EndOfFrame, HookOrder::Audio, hook("added while running"));
    });
    h.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"physics", "removed", "network", "ui", "product",
                                             "product, added later"}));
    ran.clear();
    h.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"physics", "network", "added while running", "ui",
                                             "product", "product, added later"}));
}

}  // namespace
