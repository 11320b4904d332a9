/*
 * Plays the differences game in a small scene and reads back its stars, lives, log lines and outro
 * requests. The build helper fills the component, lets play load the scene and run one frame, and
 * then looks the game up. From there find clicks a difference and touchAt clicks a world point,
 * and both step a frame so that the result can be read. The harness, its log and the outro list
 * last for a whole test and add up when build runs again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "src/games/FamilyDifferenceGame.h"
#include "tests/src/games/GamesFixture.h"

namespace games_test {
namespace {

using NuvUtils::Games::FamilyDifferenceGame;

// `families` families; the right picture's family k has two differences "D0" (x = 3) and
// "D1" (x = 6, switched off in the template), in world units; three lives.
class FamilyDifferenceGameTest : public GamesFixture {
  protected:
    void build(int families = 3, int toAsk = 2) {
        play([=] {
            lives(3);
            // The fields are filled after the component is added, so they are ready for the first
            // frame but not at the moment of adding.
            auto& game = GameObject::Create("Game").AddComponent<FamilyDifferenceGame>();
            auto& left = GameObject::Create("LeftTemplate");
            auto& right = GameObject::Create("RightTemplate");
            std::vector<GameObject*> leftLooks;
            std::vector<GameObject*> rightLooks;
            for (int k = 0; k < families; ++k) {
                leftLooks.push_back(&child(left, "F" + std::to_string(k), {-4, 0, 0}));
                auto& family = child(right, "F" + std::to_string(k), {4, 0, 0});
                target(&family, "D0", {3, 1, 0});
                // The winning test clicks D1 as well, so it passes only when the game itself
                // switches this difference on.
                target(&family, "D1", {6, -1, 0}).SetActive(false);
                rightLooks.push_back(&family);
            }
            game._leftFamilyTemplate = &sequence(left, leftLooks);
            game._rightFamilyTemplate = &sequence(right, rightLooks);
            left.SetActive(false);
            right.SetActive(false);
            auto& stars = GameObject::Create("Stars");
            stars.transform().position({0, 4, 0});
            auto& star = GameObject::Create("Star");
            star.AddComponent<engine::SpriteRenderer>();
            star.SetActive(false);
            game._starContainer = &stars;
            game._starTemplate = &star;
            // The star template gets no sprite, so comparing with this one tells a found
            // difference from an open one.
            game._starColored = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2),
                                                       {0, 0, 2, 2}, {0.5f, 0.5f}, 100);
            game._goodFXClip = clip("good");
            game._badFXClip = clip("bad");
            game._toAsk = toAsk;
            game._lifeHud = GameObject::Find("Lives")->GetComponent<NuvUtils::GameUtil::LifeHUD>();
        });
        // The pointer is null when the object is gone, so a test that leaves the scene must not
        // call game().
        auto* object = GameObject::Find("Game");
        game_ = object ? object->GetComponent<FamilyDifferenceGame>() : nullptr;
    }
    FamilyDifferenceGame& game() { return *game_; }
    int family() { return static_cast<int>(game()._rightFamilyInstance->CurrentChildIndex()); }
    // The path uses the template's name but the index comes from the instance, so the instance
    // must be found under that name. A failed ASSERT leaves only this helper, not the test.
    void find(int difference) {
        ASSERT_TRUE(h.clickObject("RightTemplate/F" + std::to_string(family()) + "/D" +
                                  std::to_string(difference)));
        h.step();
    }
    void touchAt(engine::Vector3 world) {
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        h.click({screen.x, screen.y});
        h.step();
    }
    FamilyDifferenceGame* game_ = nullptr;
};

// Log counts run on over both stages. In the second round "Differences: 2" must already stand at
// 2, while "Match Done!" stays at 1 until D1 is found.
TEST_F(FamilyDifferenceGameTest, EveryDifferenceOfEveryStageEndsTheGameGood) {
    build();
    std::set<int> families;
    for (int stage = 0; stage < 2; ++stage) {
        families.insert(family());
        EXPECT_EQ(h.logs().count("Differences: 2"), stage + 1);
        EXPECT_EQ(game()._stars.size(), 2u);
        EXPECT_EQ(game()._leftFamilyInstance->CurrentChildIndex(),
                  game()._rightFamilyInstance->CurrentChildIndex());
        find(0);
        EXPECT_EQ(game()._stars[0]->GetComponent<engine::SpriteRenderer>()->sprite,
                  game()._starColored);
        EXPECT_NE(game()._stars[1]->GetComponent<engine::SpriteRenderer>()->sprite,
                  game()._starColored);
        EXPECT_EQ(h.logs().count("Match Done!"), stage);
        find(1);
        EXPECT_EQ(h.logs().count("Match Done!"), stage + 1);
        EXPECT_FALSE(game()._canClick);
        // Gives the game time to change the stage before the next round reads family().
        h.runFor(2.2f);
    }
    EXPECT_EQ(families.size(), 2u);
    EXPECT_EQ(h.logs().count("GAME DONE!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1g.mp4"});
    EXPECT_EQ(lifeCount(), 3);
}

// The colliders are 1 by 1, so D0 covers x 2.5 to 3.5 and y 0.5 to 1.5. The point (5, -3) hits
// neither difference and costs a life, and so does (0.5, 0), just right of the centre. The points
// with a negative x cost nothing.
TEST_F(FamilyDifferenceGameTest, OnlyAMissOnTheRightPictureCostsALife) {
    struct Case {
        engine::Vector3 at;
        int livesLeft;
    };
    // D0 of the shown family sits at (3, 1).
    const std::vector<Case> cases = {
        {{3, 1, 0}, 3}, {{5, -3, 0}, 2}, {{-4, 0, 0}, 3}, {{-7, -3, 0}, 3}, {{0.5f, 0, 0}, 2}};
    for (const Case& c : cases) {
        build();
        touchAt(c.at);
        EXPECT_EQ(lifeCount(), c.livesLeft) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(FamilyDifferenceGameTest, TheLastLifeEndsBad) {
    build();
    // The same empty spot is touched each time, so a repeated miss must cost a life again.
    for (int miss = 0; miss < 3; ++miss) {
        touchAt({5, -3, 0});
    }
    EXPECT_TRUE(game().isDead());
    EXPECT_FALSE(game()._canClick);
    EXPECT_EQ(h.logs().count("GAME LOST!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1b.mp4"});
}

TEST_F(FamilyDifferenceGameTest, TooFewFamiliesGoBackToTheMenu) {
    // Registered before build, because build already runs the frame in which the game reports 2
    // families for 3 stages.
    h.registerScene("Interface", [](engine::Scene&) {});
    build(2, 3);
    EXPECT_EQ(h.logs().count(engine::LogType::Error,
                             "The differences game needs 3 families in both pictures and has 2 "
                             "and 2"),
              1);
    h.runFrames(120);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface");
}

}  // namespace
}  // namespace games_test
