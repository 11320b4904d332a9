/*
 * Plays the craftsmen game, where the player picks the item that belongs to the craftsman shown,
 * and checks offers, lives and endings. build() sets up matching sequences of jobs and craftsmen,
 * so one index stands for both. The tests pick a right or wrong item with variantOf(), touch it
 * and let time pass until the next question is ready.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "src/games/CraftsmenGame.h"
#include "src/games/CraftsmenObject.h"
#include "tests/src/games/GamesFixture.h"

namespace games_test {
namespace {

using NuvUtils::Games::CraftsmenGame;
using NuvUtils::Visual::ObjectSequence;

// Five jobs with two item variants each, four places, three lives.
class CraftsmenGameTest : public GamesFixture {
  protected:
    // Needs at least four jobs for the four places. With fewer, the game leaves for the menu.
    void build(int toAsk, int jobs = 5) {
        play([=] {
            lives(3);
            auto& game = GameObject::Create("Game").AddComponent<CraftsmenGame>();
            for (int i = 0; i < 4; ++i) {
                auto& place = GameObject::Create("Place" + std::to_string(i));
                // Places the four items at x = -6, -2, 2 and 6.
                place.transform().position({-6.0f + 4.0f * i, -2, 0});
                game._spawnPositions.emplace_back(&place.transform());
            }
            auto& centre = GameObject::Create("Centre");
            centre.transform().position({0, 1, 0});
            game._tempCenterPosition = &centre.transform();

            auto& items = GameObject::Create("Items");
            std::vector<GameObject*> jobLooks;
            auto& people = GameObject::Create("Craftsmen");
            people.transform().position({-5, 2, 0});
            std::vector<GameObject*> craftsmen;
            for (int j = 0; j < jobs; ++j) {
                auto& job = child(items, "Job" + std::to_string(j));
                std::vector<GameObject*> variants;
                for (int v = 0; v < 2; ++v) {
                    auto& variant = target(&job, "Variant" + std::to_string(v), {}, {2, 2});
                    variant.AddComponent<NuvUtils::Games::CraftsmenObject>()._coloredSprite =
                        std::make_shared<engine::Sprite>();
                    variants.push_back(&variant);
                }
                // Sequences are nested: the outer one chooses the job and this inner one the
                // variant of its item.
                sequence(job, variants);
                jobLooks.push_back(&job);
                // Craftsman j has the same index as job j, which is how the tests match them with
                // currentJob.
                craftsmen.push_back(&target(&people, "Craftsman" + std::to_string(j), {}));
            }
            game._craftsmenItem = &sequence(items, jobLooks);
            // The items under here serve as the template and stay out of sight. The tests touch
            // the ones in _spawnedItems.
            items.SetActive(false);
            game._craftsmen = &sequence(people, craftsmen);
            game._lifeHud = GameObject::Find("Lives")->GetComponent<NuvUtils::GameUtil::LifeHUD>();
            game._goodFXClip = clip("good");
            game._badFXClip = clip("bad");
            game.toAsk = toAsk;
        });
        GameObject* game = GameObject::Find("Game");
        // Null if the game has already left for the menu scene.
        game_ = game ? game->GetComponent<CraftsmenGame>() : nullptr;
        h.runFor(1.1f);  // the items slide in
    }
    CraftsmenGame& game() { return *game_; }
    // The touchable variant of the item showing a job (right or not).
    GameObject* variantOf(bool right, int skip = 0) {
        for (const auto& item : game()._spawnedItems) {
            bool isRight = static_cast<int>(item->CurrentChildIndex()) == game().currentJob;
            // skip is lowered only for items of the wanted sort, because && stops at the first
            // false part. With skip 1 the first match is passed over and the second returned.
            if (isRight == right && skip-- == 0) {
                // The first CurrentChild() is the job, and the one of its own sequence is the
                // variant that can be touched.
                return item->CurrentChild()->GetComponent<ObjectSequence>()->CurrentChild();
            }
        }
        // Reached when fewer items match than skip asks for. The callers then must not dereference
        // the result.
        return nullptr;
    }

    CraftsmenGame* game_ = nullptr;
};

TEST_F(CraftsmenGameTest, OffersFourDifferentJobsOneOfThemTheCraftsmans) {
    build(3);
    for (int question = 0; question < 3; ++question) {
        std::vector<int> jobs;
        for (const auto& item : game()._spawnedItems) {
            jobs.push_back(static_cast<int>(item->CurrentChildIndex()));
        }
        ASSERT_EQ(jobs.size(), 4u);
        std::sort(jobs.begin(), jobs.end());
        // unique() finds only neighbouring duplicates, hence the sort before it. If it returns the
        // end, all four jobs differ.
        EXPECT_EQ(std::unique(jobs.begin(), jobs.end()), jobs.end());
        EXPECT_EQ(std::count(jobs.begin(), jobs.end(), game().currentJob), 1);
        EXPECT_EQ(static_cast<int>(game()._craftsmen->CurrentChildIndex()), game().currentJob);
        touch(*variantOf(true));
        // Gives the next question time to replace the items and slide them in.
        h.runFor(1.2f);
    }
}

TEST_F(CraftsmenGameTest, RightItemsLeadToAGoodEnd) {
    build(3);
    for (int question = 0; question < 3; ++question) {
        GameObject* right = variantOf(true);
        ASSERT_NE(right, nullptr);
        touch(*right);
        // Clicks are blocked from the right answer until the next question.
        EXPECT_FALSE(game()._canClick);
        h.runFor(1.2f);
    }
    EXPECT_EQ(h.logs().count("GOOD!"), 3);
    EXPECT_EQ(h.logs().count("END GAME GOOD"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1g.mp4"});
}

TEST_F(CraftsmenGameTest, AWrongItemCostsOneLifeOnceAndTheLastLifeEndsSilently) {
    build(3);
    touch(*variantOf(false, 0));
    EXPECT_EQ(lifeCount(), 2);
    EXPECT_TRUE(playing("bad"));
    EXPECT_TRUE(h.logs().contains("BAD!"));
    h.runFor(0.6f);  // its sound ends
    // The items do not change after a mistake, so this is the same one as before, and it must not
    // cost a second life.
    touch(*variantOf(false, 0));
    EXPECT_EQ(lifeCount(), 2);
    touch(*variantOf(false, 1));
    EXPECT_EQ(lifeCount(), 1);
    // Lets the sound of the second mistake end, so that the check below proves the last one
    // silent.
    h.runFor(0.6f);
    // Four items with one right leave three wrong ones, just enough to lose all lives in a single
    // question.
    touch(*variantOf(false, 2));
    EXPECT_EQ(lifeCount(), 0);
    EXPECT_FALSE(playing("bad"));
    EXPECT_TRUE(game().isDead());
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1b.mp4"});
}

TEST_F(CraftsmenGameTest, TooFewJobsGoBackToTheMenu) {
    h.registerScene("Interface", [](engine::Scene&) {});
    // Three jobs cannot fill four places. The time that build() lets pass is enough for the change
    // to the menu, so no extra frames are run.
    build(3, 3);
    EXPECT_EQ(h.logs().countContaining("The craftsmen game needs"), 1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface");
}

}  // namespace
}  // namespace games_test
