/*
 * Plays the area game on generated pictures and checks questions, sounds, lives and endings.
 * build() gives each picture three touchable areas, and the game asks for one of them by a name
 * such as "p1a2". The helpers read the area number back from that name and turn it into an object
 * path, so a test can answer rightly or wrongly without knowing the random order. Both depend on
 * the current question and picture, so a path needed later must be taken before answering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "src/games/ClickTheCorrectArea.h"
#include "tests/src/games/GamesFixture.h"

namespace games_test {
namespace {

using NuvUtils::Games::AreaDefinition;
using NuvUtils::Games::ClickTheCorrectArea;

// Pictures of three areas each ("p<d>a<i>"), three lives, no success effect.
class ClickTheCorrectAreaTest : public GamesFixture {
  protected:
    // Makes the given number of pictures. The game plays toAsk + 1 of them, so toAsk 0 means one
    // picture with three questions. Names in missingClips get no spoken clip.
    void build(int pictures, int toAsk, std::vector<std::string> missingClips = {}) {
        play([=] {
            lives(3);
            auto& root = GameObject::Create("Pictures");
            std::vector<GameObject*> looks;
            std::vector<AreaDefinition> definitions;
            std::vector<std::shared_ptr<engine::AudioClip>> clips;
            for (int d = 0; d < pictures; ++d) {
                auto& picture = child(root, "Picture" + std::to_string(d));
                looks.push_back(&picture);
                AreaDefinition definition;
                definition.pictureID = "picture" + std::to_string(d);
                for (int i = 0; i < 3; ++i) {
                    std::string name = "p" + std::to_string(d) + "a" + std::to_string(i);
                    // The areas are 2 wide and stand at x = -4, 0 and 4, so they do not overlap
                    // and a click hits just one.
                    auto& area = target(&picture, "Area" + std::to_string(i),
                                        {-4.0f + 4.0f * i, 0, 0}, {2, 2});
                    child(area, "cover");
                    // The mark starts hidden under the visible cover. Finding the area hides the
                    // cover and shows the mark.
                    child(area, "bubu").SetActive(false);
                    // Answers and targets are parallel lists: the name at index i belongs to the
                    // area at index i.
                    definition._answers.push_back(name);
                    definition._clickableTargets.emplace_back(&area);
                    if (std::find(missingClips.begin(), missingClips.end(), name) ==
                        missingClips.end()) {
                        clips.push_back(clip(name));
                    }
                }
                definitions.push_back(definition);
            }
            auto& pictureSequence = sequence(root, looks);
            auto& game = GameObject::Create("Game").AddComponent<ClickTheCorrectArea>();
            game._clips = clips;
            game._goodFXClip = clip("good");
            game._badFXClip = clip("bad");
            game._lifeHUD = GameObject::Find("Lives")->GetComponent<NuvUtils::GameUtil::LifeHUD>();
            game._pictureSequence = &pictureSequence;
            game._relistenButton = &target(nullptr, "Listen", {0, 4, 0});
            game.areaDefinitions = definitions;
            game._toAsk = toAsk;
        });
        GameObject* game = GameObject::Find("Game");
        // The object may be gone if the game rejected its setup and went to the menu, so game_ can
        // be null.
        game_ = game ? game->GetComponent<ClickTheCorrectArea>() : nullptr;
    }
    ClickTheCorrectArea& game() { return *game_; }
    // Skips the first three characters: "p1a2" leaves "2". This holds for picture numbers of one
    // digit.
    int askedArea() { return std::stoi(game().currentAnswer().substr(3)); }
    std::string areaPath(int area) {
        return "Pictures/Picture" + std::to_string(game()._pictureSequence->CurrentChildIndex()) +
               "/Area" + std::to_string(area);
    }
    void answerRight() {
        ASSERT_TRUE(h.clickObject(areaPath(askedArea())));
        h.runFrames(2);
    }
    void answerWrong(int offset) {
        // Offsets 1 and 2 give the two wrong areas, wrapping round: asked area 2 with offset 1 is
        // area 0. A multiple of 3 would hit the right one.
        ASSERT_TRUE(h.clickObject(areaPath((askedArea() + offset) % 3)));
        h.step();
    }

    ClickTheCorrectArea* game_ = nullptr;
};

TEST_F(ClickTheCorrectAreaTest, PlaysEveryAreaOfToAskPlusOnePicturesToAGoodEnd) {
    build(3, 1);
    std::vector<int> pictures;
    // Six answers are expected. The limit of ten keeps the loop finite if the game never ends.
    for (int answers = 0; answers < 10 && !game().isDead(); ++answers) {
        // Notes a picture only when it differs from the last one noted, so three questions on one
        // picture make one entry.
        if (pictures.empty() ||
            pictures.back() != static_cast<int>(game()._pictureSequence->CurrentChildIndex())) {
            pictures.push_back(static_cast<int>(game()._pictureSequence->CurrentChildIndex()));
        }
        EXPECT_TRUE(h.logs().contains("Asking for: " + game().currentAnswer()));
        answerRight();
    }
    EXPECT_TRUE(game().isDead());
    EXPECT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0], pictures[1]);
    // Two pictures with three areas each give 6 right answers.
    EXPECT_EQ(h.logs().count("Good!"), 6);
    EXPECT_EQ(h.logs().count("END GAME GOOD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1g.mp4"});
    EXPECT_EQ(lifeCount(), 3);
}

TEST_F(ClickTheCorrectAreaTest, AFoundAreaShowsItsMarkThenTheMarkGoes) {
    build(2, 0);
    int area = askedArea();
    // Taken before answering, because areaPath(askedArea()) would then point to the area of the
    // next question.
    std::string path = areaPath(area);
    answerRight();
    engine::Transform& areaTransform = GameObject::Find(path)->transform();
    EXPECT_FALSE(areaTransform.Find("cover")->gameObject().activeSelf());
    ASSERT_NE(areaTransform.Find("bubu"), nullptr);
    EXPECT_TRUE(areaTransform.Find("bubu")->gameObject().activeSelf());
    // The found area no longer counts.
    ASSERT_TRUE(h.clickObject(path));
    h.step();
    // The second touch counts neither as another right answer nor as a mistake.
    EXPECT_EQ(h.logs().count("Good!"), 1);
    EXPECT_EQ(lifeCount(), 3);
    h.runFor(3.7f);
    // The cover was still found while inactive, so a null result means the mark was removed and
    // not merely hidden.
    EXPECT_EQ(areaTransform.Find("bubu"), nullptr);
}

TEST_F(ClickTheCorrectAreaTest, WrongAreasCostALifeUnlessTheSameOneIsTouchedAgain) {
    struct Case {
        std::vector<int> offsets;
        int livesLeft;
    };
    // Offsets from the asked area: A = +1, B = +2.
    const std::vector<Case> cases = {{{1, 1}, 2}, {{1, 2}, 1}, {{1, 2, 1}, 0}};
    for (const Case& c : cases) {
        // Every case starts a fresh scene with three lives.
        build(3, 1);
        for (int offset : c.offsets) {
            answerWrong(offset);
        }
        EXPECT_EQ(lifeCount(), c.livesLeft) << c.offsets.size() << " touches";
    }
}

TEST_F(ClickTheCorrectAreaTest, TheLastLifeEndsBadAndStillPlaysTheFailureSound) {
    build(3, 1);
    answerWrong(1);
    answerWrong(2);
    answerWrong(1);
    EXPECT_TRUE(game().isDead());
    EXPECT_FALSE(game()._canClick);
    // The final mistake is heard here even though it ends the game.
    EXPECT_TRUE(playing("bad"));
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1b.mp4"});
    // Touches no longer count.
    answerRight();
    // The click still reaches the area, but the finished game does not count it.
    EXPECT_EQ(h.logs().count("Good!"), 0);
}

TEST_F(ClickTheCorrectAreaTest, TheQuestionIsSpokenAndRepeatedOnlyWhenItHasEnded) {
    build(2, 0);
    std::string question = game().currentAnswer();
    EXPECT_TRUE(playing(question));
    ASSERT_TRUE(h.clickObject("Listen"));
    // One audible sound means that the click did not start the question a second time over the
    // first.
    EXPECT_EQ(NuvUtils::Sound::SoundManager::getInstance()->getAudibleSoundByName(question).size(),
              1u);
    // Waits until the question has ended, after which the button may repeat it.
    h.runFor(0.6f);
    EXPECT_FALSE(playing(question));
    ASSERT_TRUE(h.clickObject("Listen"));
    EXPECT_TRUE(playing(question));
}

TEST_F(ClickTheCorrectAreaTest, AMissingSpokenClipIsReportedOncePerPicture) {
    // Picture 0 lacks two clips and reports only the first, p0a1. Picture 1 is reported as well,
    // although toAsk 0 plays just one picture, so the check covers all definitions.
    build(2, 0, {"p0a1", "p0a2", "p1a0"});
    EXPECT_EQ(h.logs().count(engine::LogType::Error, "p0a1 sound not found!"), 1);
    EXPECT_EQ(h.logs().count(engine::LogType::Error, "p0a2 sound not found!"), 0);
    EXPECT_EQ(h.logs().count(engine::LogType::Error, "p1a0 sound not found!"), 1);
}

TEST_F(ClickTheCorrectAreaTest, TooFewPicturesGoBackToTheMenu) {
    // Registered before build(), so that the game finds a menu scene to go to.
    h.registerScene("Interface", [](engine::Scene&) {});
    // toAsk 2 needs 2 + 1 = 3 pictures, one more than there are.
    build(2, 2);
    EXPECT_EQ(h.logs().count(engine::LogType::Error, "The area game needs 3 pictures and has 2"),
              1);
    h.runFrames(120);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface");
}

}  // namespace
}  // namespace games_test
