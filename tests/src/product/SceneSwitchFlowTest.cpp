#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProductRun.h"
#include "engine/core/ObjectCount.h"
#include "src/shell/VideoNames.h"

namespace product_test {
namespace {

// Rounds through the product's scenes, each time back to the menu: a game of each chapter
// (through its intro), the songs and the magazine. Whatever a scene makes goes with it: from the
// second round on, the menu holds as many objects as after the first (the first round makes the
// helpers that live for the whole run).
TEST_F(ProductRun, RoundsThroughTheScenesLeaveNoObjectBehind) {
    struct Visit {
        std::string button;
        std::string scene;
        std::string leave;
    };
    const std::vector<Visit> round = {{"Games/cap1game3", "cap1game3", "CloseButton"},
                                      {"Games/cap2game4", "cap2game4", "CloseButton"},
                                      {"Songs", "Songs", "Back"},
                                      {"Revista1", "Revista1", "CloseButton"}};
    for (const Visit& v : round) {
        if (!sceneExists(v.scene)) {
            GTEST_SKIP() << "scene " << v.scene << " is missing";
        }
    }
    stage(NuvUtils::VideoNames::gameIntro(1, 3));
    stage(NuvUtils::VideoNames::gameIntro(2, 4));
    ASSERT_TRUE(startToMenu()) << "stuck in " << active();
    std::vector<long> atMenu;
    for (int r = 0; r < 3; ++r) {
        for (const Visit& v : round) {
            SCOPED_TRACE("round " + std::to_string(r + 1) + ", " + v.scene);
            ASSERT_TRUE(touchWhenShown(v.button));
            ASSERT_TRUE(until(v.scene) && settled()) << "stuck in " << active();
            h.runFor(0.5f);
            ASSERT_TRUE(touchWhenShown(v.leave));
            ASSERT_TRUE(until("Interface") && settled()) << "stuck in " << active();
            h.runFor(0.5f);
        }
        atMenu.push_back(engine::LiveObjectCount());
    }
    EXPECT_EQ(atMenu[1], atMenu[0]);
    EXPECT_EQ(atMenu[2], atMenu[0]);
}

}  // namespace
}  // namespace product_test
