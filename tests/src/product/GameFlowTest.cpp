/*
 * Plays each game in the games() table from its intro to its outro, once answered right and once
 * wrong. The test parameter is a table index and that flag, from which the fixture derives the
 * game and the outro it expects. One shared method carries the run as far as the outro; the test
 * body then presses Continue after a right run or Restart after a wrong one. A separate test
 * covers start-up alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "GamePlayers.h"
#include "ProductRun.h"
#include "src/menus/Mivo_MainGameScript.h"

namespace product_test {
namespace {

// Call this only while a game scene is loaded: it relies on an object named "Game" that carries a
// G.
template <typename G>
G& game() {
    return *engine::GameObject::Find("Game")->GetComponent<G>();
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the flag becomes a suffix: "cap1game1" answered right is "cap1game1_Right".
std::string caseName(const GameCase& c, bool right) {
    return std::string(c.scene) + (right ? "_Right" : "_Wrong");
}

class GameFlow : public ProductRun, public ::testing::WithParamInterface<std::tuple<size_t, bool>> {
  protected:
    // What the run did, for failure messages.
    std::string trace() {
        std::string out = "\nscenes:";
        for (const auto& s : scenes)
            out += " " + s;
        out += "\nvideos:";
        for (const auto& m : movies)
            out += " " + m;
        // Messages come out grouped by type, logs first and errors last, not in the order they
        // were written.
        for (auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error}) {
            for (const auto& m : h.logs().messages(type))
                out += "\n  " + m;
        }
        return out;
    }
    const GameCase& which() const { return games().at(std::get<0>(GetParam())); }
    bool right() const { return std::get<1>(GetParam()); }
    std::string outro() const {
        // For chapter 1, game 1 this is "c1o1g.mp4" when answered right and "c1o1b.mp4" when
        // answered wrong.
        return NuvUtils::VideoNames::gameOutro(which().chapter, which().number, right());
    }
    // Start-up, logo, menu, intro, the game played until it asks for its outro, the player.
    void playToOutro() {
        ASSERT_TRUE(startToMenu()) << "stuck in " << active();
        stage(outro(), "short.mp4");  // continue and restart are pressed while it plays
        // Seeded after start-up and just before the intro is requested, so the game's random draws
        // do not depend on how many were made earlier.
        engine::Random::InitState(7);
        ASSERT_TRUE(requestIntro(which().chapter, which().number, which().scene));
        ASSERT_TRUE(until(which().scene) && settled()) << "stuck in " << active();
        h.step();
        // Only the newest request counts. The empty check must come first, because back() on an
        // empty vector is undefined.
        auto ended = [this] { return !movies.empty() && movies.back() == outro(); };
        // A failed ASSERT inside the callback leaves only the callback, not this method; the
        // failure is still recorded and shows up in HasFatalFailure().
        which().play(h, right(), ended, [this](engine::GameObject& object) {
            ASSERT_TRUE(touch(object)) << object.name << " is not on screen";
        });
        ASSERT_TRUE(ended()) << "the game did not ask for " << outro() << "; last request "
                             << (movies.empty() ? "none" : movies.back());
        ASSERT_TRUE(until("VideoPlayer")) << "stuck in " << active();
    }
};

TEST_P(GameFlow, FromTheIntroThroughTheGameAndItsOutro) {
    if (!sceneExists(which().scene)) {
        GTEST_SKIP() << "scene " << which().scene << " is missing";
    }
    // A table entry may have no play function. playToOutro would call it, so such an entry is
    // skipped before the run starts.
    if (!which().play) {
        GTEST_SKIP() << "no scripted player for " << which().scene << " yet";
    }
    playToOutro();
    // An ASSERT that fails in playToOutro returns from that method only, so the body has to stop
    // by itself.
    if (HasFatalFailure()) {
        return;
    }
    // Taken before the button is pressed, so that Restart can be held to exactly one more load: 1
    // before, 2 after.
    size_t loadsBefore = std::count(scenes.begin(), scenes.end(), which().scene);
    if (right()) {
        ASSERT_TRUE(touchWhenShown("Continue"));
        // Continue must not request another video, so the outro is still the newest one.
        EXPECT_EQ(movies.back(), outro());
        EXPECT_TRUE(until("Interface")) << "stuck in " << active();
    } else {
        ASSERT_TRUE(touchWhenShown("Restart"));
        ASSERT_TRUE(until(which().scene)) << "stuck in " << active() << trace();
        EXPECT_EQ(std::count(scenes.begin(), scenes.end(), which().scene), loadsBefore + 1);
        h.step();
        EXPECT_FALSE(game<NuvUtils::Interface::Mivo_MainGameScript>().isDead())
            << "the restarted game is a fresh one";
    }
}

// Two games would give (0, true), (0, false), (1, true), (1, false).
std::vector<std::tuple<size_t, bool>> everyGameBothWays() {
    std::vector<std::tuple<size_t, bool>> out;
    for (size_t i = 0; i < games().size(); ++i) {
        out.emplace_back(i, true);
        out.emplace_back(i, false);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameFlow, ::testing::ValuesIn(everyGameBothWays()),
                         [](const auto& info) {
                             return caseName(games().at(std::get<0>(info.param)),
                                             std::get<1>(info.param));
                         });

// Start-up from the product's first scene: the logo plays in the player, which then leaves
// for the main menu.
TEST_F(ProductRun, StartUpPlaysTheLogoAndLandsInTheMenu) {
    ASSERT_TRUE(startToMenu()) << "stuck in " << active();
    ASSERT_FALSE(movies.empty());
    EXPECT_EQ(movies.front(), "logo.mp4");
    // The logo alone plays before the menu first opens (a first visit's intro comes after).
    auto menu = std::find(scenes.begin(), scenes.end(), "Interface");
    // The iterator bounds the count below: only player loads before the first "Interface" are
    // counted. At end() the count would cover the whole run.
    ASSERT_NE(menu, scenes.end());
    EXPECT_EQ(std::count(scenes.begin(), menu, "VideoPlayer"), 1);
}

}  // namespace
}  // namespace product_test
