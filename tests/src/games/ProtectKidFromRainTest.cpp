/*
 * Checks the storm game's timing, scoring and endings on a small scene built in code. Each cycle
 * picks a cloud, darkens it, strikes and then moves on; the kid with the cloud's index has to hold
 * an open umbrella when the lightning comes. build() creates the scene and fills game_, so it
 * comes before every other helper. The cloud is picked by the game, so tests read currentCloud()
 * and choose their touches relative to it, advancing time to points just before and after each
 * expected event.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "src/games/Kid.h"
#include "src/games/ProtectKidFromRain.h"
#include "tests/src/games/GamesFixture.h"

namespace games_test {
namespace {

using NuvUtils::Games::Kid;
using NuvUtils::Games::ProtectKidFromRain;
using NuvUtils::Visual::ObjectSequence;

// Three places with a cloud "Cloud<i>" above each; children renamed "Kid<i>" once built;
// `hearts` lives; the default lightning delay.
class ProtectKidFromRainTest : public GamesFixture {
  protected:
    // Always makes three places, while the number of clouds can differ so that a scene that does
    // not fit can be tried. A high toAsk keeps right answers from ending the game early.
    void build(int hearts = 3, int toAsk = 10, int clouds = 3) {
        play([=] {
            lives(hearts);
            auto& game = GameObject::Create("Game").AddComponent<ProtectKidFromRain>();
            auto& kidTemplate = target(nullptr, "KidTemplate", {0, -3, 0}, {2, 3});
            auto& kid = kidTemplate.AddComponent<Kid>();
            auto looks = [](GameObject& parent, const std::string& name) -> ObjectSequence& {
                auto& object = child(parent, name);
                return sequence(object,
                                {&child(object, "a"), &child(object, "b"), &child(object, "c")});
            };
            kid._kidSequence = &looks(kidTemplate, "Look");
            kid._openedUmbrellaSequence = &looks(kidTemplate, "Open");
            kid._closedUmbrellaSequence = &looks(kidTemplate, "Closed");
            // Hidden because it serves only as the model for the spawned kids, which are the ones
            // the tests touch.
            kidTemplate.SetActive(false);
            game._kidTemplate = &kid;
            for (int i = 0; i < 3; ++i) {
                game._spawnPoints.emplace_back(
                    &GameObject::Create("Place" + std::to_string(i)).transform());
                // Place i and cloud i share the same x (-5, 0, 5), so the cloud stands straight
                // above its place.
                game._spawnPoints.back()->position({-5.0f + 5.0f * i, -3, 0});
            }
            for (int i = 0; i < clouds; ++i) {
                auto& cloud = GameObject::Create("Cloud" + std::to_string(i));
                cloud.transform().position({-5.0f + 5.0f * i, 3, 0});
                game._clouds.emplace_back(
                    &sequence(cloud, {&child(cloud, "calm"), &child(cloud, "dark")}));
            }
            auto& lightning = GameObject::Create("Lightning");
            lightning.AddComponent<engine::SpriteRenderer>();
            lightning.SetActive(false);
            game._lightningTemplate = &lightning.transform();
            for (const char* name : {"RainImpact", "RainNoImpact"}) {
                auto& rain = GameObject::Create(name);
                rain.SetActive(false);
                (std::string(name) == "RainImpact" ? game._rainTransformImpact
                                                   : game._rainTransformNoImpact) =
                    &rain.transform();
            }
            game._goodFXClip = clip("good");
            game._badFXClip = clip("bad");
            game._thunderClip = clip("thunder", 2);
            game._rainClip = clip("rain", 4);
            game._toAsk = toAsk;
            game._lifeHud = GameObject::Find("Lives")->GetComponent<NuvUtils::GameUtil::LifeHUD>();
        });
        auto* object = GameObject::Find("Game");
        // Stays null if the game object is gone after the start, and the renaming is then skipped.
        // game() must not be used in that case.
        game_ = object ? object->GetComponent<ProtectKidFromRain>() : nullptr;
        if (game_) {
            for (const auto& spawned : game_->_spawnedKids) {
                // Kids exist only once the game has run its start, so they are named here. The
                // names carry the id, which lets touch(i) reach the kid under cloud i.
                spawned->gameObject().name = "Kid" + std::to_string(spawned->_kidID);
            }
        }
    }
    ProtectKidFromRain& game() { return *game_; }
    bool dark(int cloud) {
        // Follows the order in which build() passes the looks: calm is 0, dark is 1.
        return game()._clouds[static_cast<size_t>(cloud)]->CurrentChildIndex() == 1;
    }
    Kid& kid(int i) { return *game()._spawnedKids[static_cast<size_t>(i)]; }
    void touch(int i) { ASSERT_TRUE(h.clickObject("Kid" + std::to_string(i))); }
    // Runs until the cloud of a new cycle darkens.
    void untilDark() {
        // The index is tested before dark() uses it, since a negative one would turn into a huge
        // size_t. A strike still in progress is waited out, because its cloud stays dark during it
        // and would otherwise be taken for a new cycle.
        ASSERT_TRUE(h.runUntil([this] {
            return !game()._lightningActive && game().currentCloud() >= 0 &&
                   dark(game().currentCloud());
        }));
    }
    ProtectKidFromRain* game_ = nullptr;
};

TEST_F(ProtectKidFromRainTest,
       TheDefaultCycleDarkensAfterOneSecondStrikesAfterTwoAndLastsFiveAndAQuarter) {
    build();
    int first = game().currentCloud();
    ASSERT_GE(first, 0);
    // The steps land on either side of each event: 0.9 and 1.1 s for the dark cloud, 1.9 and 2.1 s
    // for the strike.
    h.runFor(0.9f);
    EXPECT_FALSE(dark(first));
    h.runFor(0.2f);
    EXPECT_TRUE(dark(first));
    EXPECT_TRUE(playing("rain"));
    h.runFor(0.8f);
    EXPECT_FALSE(game()._lightningActive);
    h.runFor(0.2f);
    EXPECT_TRUE(game()._lightningActive);
    EXPECT_TRUE(playing("thunder"));
    // 2.1 s: the strike lasts until 5.25 s.
    h.runFor(3.05f);
    EXPECT_TRUE(game()._lightningActive);
    // Reaches 5.35 s, a tenth into the next cycle, whose cloud has already been chosen but is
    // still calm.
    h.runFor(0.2f);
    EXPECT_FALSE(game()._lightningActive);
    EXPECT_FALSE(dark(first));
    EXPECT_FALSE(playing("thunder"));
    int second = game().currentCloud();
    EXPECT_NE(second, first);
    // The next cycle follows the same timeline from 5.25 s.
    h.runFor(0.8f);
    EXPECT_FALSE(dark(second));
    h.runFor(0.2f);
    EXPECT_TRUE(dark(second));
}

TEST_F(ProtectKidFromRainTest, OpeningTheRightUmbrellaCountsOncePerCycle) {
    build();
    untilDark();
    int right = game().currentCloud();
    touch(right);
    EXPECT_TRUE(kid(right)._isUmbrellaOpened());
    EXPECT_EQ(h.logs().count("GOOD!"), 1);
    EXPECT_TRUE(game()._rainTransformImpact->gameObject().activeSelf());
    // Touches after the answer only toggle.
    h.runFrames(2);
    // Closes the umbrella and the following touch opens it again. It has to end up open, or the
    // strike would take a life.
    touch(right);
    EXPECT_FALSE(kid(right)._isUmbrellaOpened());
    touch(right);
    EXPECT_TRUE(kid(right)._isUmbrellaOpened());
    EXPECT_EQ(h.logs().count("GOOD!"), 1);
    EXPECT_EQ(game()._asked, 1);
    // The cloud darkened one second into the cycle, so this passes the strike at two seconds.
    h.runFor(1.2f);
    EXPECT_TRUE(game()._lightningActive);
    EXPECT_EQ(lifeCount(), 3);
}

TEST_F(ProtectKidFromRainTest, ALifeIsLostOnlyWhenTheUmbrellaUnderTheStrikeIsClosed) {
    struct Case {
        bool openRight;
        bool openOthers;
        int livesLeft;
    };
    const std::vector<Case> cases = {
        {false, false, 2}, {true, false, 3}, {false, true, 2}, {true, true, 3}};
    for (const Case& c : cases) {
        // Builds a fresh game for each case, with all lives back and a newly picked cloud.
        build();
        int right = game().currentCloud();
        for (int i = 0; i < 3; ++i) {
            if ((i == right && c.openRight) || (i != right && c.openOthers)) {
                // Touched before the cloud darkens: what counts for the life is whether the
                // umbrella is open when the strike comes.
                touch(i);
            }
        }
        h.runFor(2.2f);
        ASSERT_TRUE(game()._lightningActive);
        EXPECT_EQ(lifeCount(), c.livesLeft) << c.openRight << c.openOthers;
        // The rain without impact is the one shown over a closed umbrella, whatever the other kids
        // do.
        EXPECT_EQ(game()._rainTransformNoImpact->gameObject().activeSelf(), !c.openRight);
        // The strike costs at most one life.
        h.runFor(2.0f);
        EXPECT_EQ(lifeCount(), c.livesLeft);
    }
}

TEST_F(ProtectKidFromRainTest, EveryCloudComesBeforeOneComesAgain) {
    // Twenty answers are asked for, so the six given here cannot end the game.
    build(3, 20);
    std::vector<int> order;
    for (int cycle = 0; cycle < 6; ++cycle) {
        untilDark();
        order.push_back(game().currentCloud());
        touch(order.back());
        // Moves from the dark cloud into the strike. Without this the next untilDark() would
        // return at once with the same cloud.
        h.runFor(1.5f);
    }
    // Clouds are dealt in rounds of three: each half of the six picks must hold three different
    // ones.
    EXPECT_EQ(std::set<int>(order.begin(), order.begin() + 3).size(), 3u);
    EXPECT_EQ(std::set<int>(order.begin() + 3, order.end()).size(), 3u);
    EXPECT_EQ(lifeCount(), 3);
}

TEST_F(ProtectKidFromRainTest, TheRightAnswersNeededEndTheGameGood) {
    build(3, 2);
    for (int cycle = 0; cycle < 2; ++cycle) {
        untilDark();
        touch(game().currentCloud());
        h.runFrames(2);
        // Runs past the strike, so that the next round waits for a new cloud. The second right
        // answer is the last one asked for.
        h.runFor(1.2f);
    }
    EXPECT_TRUE(game().isDead());
    EXPECT_EQ(h.logs().count("GAME DONE!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1g.mp4"});
}

TEST_F(ProtectKidFromRainTest, TheLastLifeStopsTheCycle) {
    build(2);
    h.runFor(5.3f);
    EXPECT_EQ(h.logs().count("BAD!"), 1);
    // Reaches 7.5 s, past the second strike at 7.25 s, which takes the last of the two lives.
    h.runFor(2.2f);
    EXPECT_TRUE(game().isDead());
    EXPECT_FALSE(game()._canClick);
    EXPECT_EQ(h.logs().count("GAME LOST!"), 1);
    // Still one: the loss of the last life is logged as the lost game instead.
    EXPECT_EQ(h.logs().count("BAD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1b.mp4"});
    int last = game().currentCloud();
    // More than two full cycles, enough for another cloud to darken if the cycle still ran.
    h.runFor(12);
    EXPECT_EQ(game().currentCloud(), last);
    for (int i = 0; i < 3; ++i) {
        // The cloud of the final strike is left out, as it may stay dark after the game has
        // stopped.
        if (i != last) {
            EXPECT_FALSE(dark(i)) << "cloud " << i;
        }
    }
}

TEST_F(ProtectKidFromRainTest, TooFewCloudsGoBackToTheMenu) {
    // Registered before the build, because the game asks for this scene when it finds its setup
    // does not fit.
    h.registerScene("Interface", [](engine::Scene&) {});
    build(3, 10, 2);
    EXPECT_EQ(h.logs().count(engine::LogType::Error,
                             "The storm game needs one cloud (calm and dark) above each of its 3 "
                             "places and has 2"),
              1);
    h.runFrames(120);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface");
}

}  // namespace
}  // namespace games_test
