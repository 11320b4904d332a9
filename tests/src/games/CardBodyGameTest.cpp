/*
 * Plays the card dressing game through simulated clicks and checks its logs, sounds, lives and
 * outro videos. One fixture helper builds a carousel of three variants from plain objects. The
 * first group of tests turns a single carousel, and the second puts three of them on a boy card
 * and a girl card and adds the game itself. Each test starts with build(), which creates the scene
 * inside play() and only then looks up the components. Simulated time must pass between clicks,
 * because arrows ignore input while an item slides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "src/games/BodyPartController.h"
#include "src/games/CardBodyGame.h"
#include "tests/src/games/GamesFixture.h"

namespace games_test {
namespace {

using NuvUtils::Games::Body;
using NuvUtils::Games::BodyPartController;
using NuvUtils::Games::CardBodyGame;

// The order matters: index 0, 1 and 2 match _head, _body and _foots in Body, and the names are
// also the middle part of the click paths, as in "Boy/Feet/Right".
const char* const kParts[] = {"Head", "Body", "Feet"};

// Cards built of carousels.
class CardFixture : public GamesFixture {
  protected:
    // A carousel "<card>/<part>" over three variants named "<card><part><k>", its arrows
    // "<card>/<part>/Left" and "<card>/<part>/Right".
    static BodyPartController& carousel(GameObject& card, const std::string& part, float y) {
        auto& root = child(card, part, {0, y, 0});
        // The variants hang under an object of their own, for example "BoyHeadLooks", and not
        // under the card. Their names end in the variant number, which dressWrong() relies on.
        auto& looks = GameObject::Create(card.name + part + "Looks");
        std::vector<GameObject*> variants;
        for (int k = 0; k < 3; ++k) {
            variants.push_back(&child(looks, card.name + part + std::to_string(k)));
        }
        auto& items = sequence(looks, variants);
        // The template stays inactive, so what the player sees is the item the controller reports
        // through TempLastItemSpawned().
        looks.SetActive(false);
        auto& controller = root.AddComponent<BodyPartController>();
        controller._arrowLeft = &target(&root, "Left", {-3, y, 0});
        controller._arrowRight = &target(&root, "Right", {3, y, 0});
        controller._itemsTemplate = &items;
        return controller;
    }
};

// Tests one carousel alone, with no game around it.
class CarouselTest : public CardFixture {
  protected:
    void build() {
        play([] {
            auto& card = GameObject::Create("Card");
            carousel(card, "Head", 0);
        });
        // The carousel is created inside the play() callback, so it is found again by its path
        // once the scene runs.
        controller_ = GameObject::Find("Card/Head")->GetComponent<BodyPartController>();
    }
    int shown() {
        return static_cast<int>(controller_->TempLastItemSpawned()->CurrentChildIndex());
    }
    void use(const std::string& arrow) { ASSERT_TRUE(h.clickObject("Card/Head/" + arrow)); }
    BodyPartController* controller_ = nullptr;
};

TEST_F(CarouselTest, ArrowsWrapRoundAtBothEnds) {
    build();
    // The test does not assume which variant comes first. It turns right until the last one, index
    // 2, is shown.
    while (shown() != 2) {
        use("Right");
        // Lets the slide end. A click during the slide would be dropped and the loop would count
        // on a turn that never happened.
        h.runFor(0.6f);
    }
    // From index 2 a right turn must give 0, and the left turn further down must lead from 0 back
    // to 2.
    use("Right");
    h.runFor(0.6f);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(controller_->_itemIndex, 0);
    use("Left");
    h.runFor(0.6f);
    EXPECT_EQ(shown(), 2);
    // The old item went; one item stays on the carousel.
    EXPECT_EQ(GameObject::Find("Card/Head")->transform().childCount(), 3);
}

TEST_F(CarouselTest, ArrowsAreIgnoredWhileAnItemSlides) {
    build();
    int start = shown();
    int clicks = 0;
    // Counts the turns the controller accepts, since Click is expected once for three arrow
    // clicks.
    controller_->Click.add([&clicks] { ++clicks; });
    use("Right");
    use("Right");
    use("Left");
    h.runFor(0.6f);
    // Only the first click counts. From start 2 the result is 0; a second right turn would give 1,
    // and an accepted left turn would undo the first.
    EXPECT_EQ(shown(), (start + 1) % 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(controller_->_canClick);
}

// Two boy and two girl cards; three lives.
class CardBodyGameTest : public CardFixture {
  protected:
    // Builds a boy card and a girl card with the given number of outfits each. With toAsk 4 and
    // alternating genders, two outfits of each are needed.
    void build(int boys = 2, int girls = 2, int toAsk = 4) {
        play([=] {
            lives(3);
            std::vector<std::shared_ptr<engine::AudioClip>> clips;
            // Six spoken clips, s0 to s5. A boy's sound index is his own index and the girls
            // follow after four boy places, so girl 1 uses 4 + 1 = 5.
            for (int i = 0; i < 6; ++i) {
                clips.push_back(clip("s" + std::to_string(i), 2));
            }
            auto& game = GameObject::Create("Game").AddComponent<CardBodyGame>();
            for (const char* name : {"Boy", "Girl"}) {
                auto& card = GameObject::Create(name);
                auto& controllers =
                    std::string(name) == "Boy" ? game._boyBodyController : game._girlBodyController;
                for (int p = 0; p < 3; ++p) {
                    // The three carousels stand at heights 2, 0 and -2, from head to feet.
                    controllers.emplace_back(&carousel(card, kParts[p], 2.0f - 2.0f * p));
                }
                auto& check = target(&card, "Check", {6, -4, 0});
                (std::string(name) == "Boy" ? game._boyCheckButton : game._girlCheckButton) =
                    &check;
                (std::string(name) == "Boy" ? game.boyParent : game.girlParent) = &card;
                int count = std::string(name) == "Boy" ? boys : girls;
                for (int i = 0; i < count; ++i) {
                    Body body;
                    // Shifting each part by one gives every outfit its own mix: outfit 0 takes
                    // variants 0, 1, 2 and outfit 1 takes 1, 2, 0. The body refers to the
                    // template's children, so shown items are compared with it by name.
                    body._head = controllers[0]->_itemsTemplate->children[i % 3];
                    body._body = controllers[1]->_itemsTemplate->children[(i + 1) % 3];
                    body._foots = controllers[2]->_itemsTemplate->children[(i + 2) % 3];
                    body._sentence = std::string(name) + " sentence " + std::to_string(i);
                    (std::string(name) == "Boy" ? game._boy : game._girl).push_back(body);
                }
            }
            game._clips = clips;
            game._goodFXClip = clip("good");
            game._badFXClip = clip("bad");
            game._clickFXClip = clip("click", 0.1f);
            game._lifeHud = GameObject::Find("Lives")->GetComponent<NuvUtils::GameUtil::LifeHUD>();
            game._relistenButton = &target(nullptr, "Listen", {-7, 4, 0});
            game.toAsk = toAsk;
        });
        auto* object = GameObject::Find("Game");
        // The Game object can be gone when the setup was rejected and the menu scene took over, so
        // game_ may be null after build().
        game_ = object ? object->GetComponent<CardBodyGame>() : nullptr;
    }
    CardBodyGame& game() { return *game_; }
    bool boyShown() { return game().boyParent->activeSelf(); }
    std::string card() { return boyShown() ? "Boy" : "Girl"; }
    std::string shownName(int part) {
        auto& controllers = boyShown() ? game()._boyBodyController : game()._girlBodyController;
        return controllers[part]->TempLastItemSpawned()->CurrentChild()->name;
    }
    // Turns carousel `part` until it shows `name`.
    void turnTo(int part, const std::string& name) {
        // Three variants need two turns at most. The limit of four stops an endless loop if the
        // arrow does nothing, and the assertion below then reports the wrong name.
        for (int tries = 0; tries < 4 && shownName(part) != name; ++tries) {
            ASSERT_TRUE(h.clickObject(card() + "/" + kParts[part] + "/Right"));
            h.runFor(0.6f);
        }
        ASSERT_EQ(shownName(part), name);
    }
    std::vector<std::string> rightNames() {
        const Body& body = game()._selectedBody;
        return {body._head->name, body._body->name, body._foots->name};
    }
    // Waits for the arrows and the check button to grow in, then dresses the card as asked.
    void dress() {
        h.runFor(1.4f);
        auto names = rightNames();
        for (int p = 0; p < 3; ++p) {
            turnTo(p, names[p]);
        }
    }
    // Dresses the card wrongly: the head one variant past the right one, `offset` more for feet.
    void dressWrong(int feetOffset) {
        h.runFor(1.4f);
        auto names = rightNames();
        std::string head = names[0];
        // Steps the digit at the end of the name round within 0 to 2, so "BoyHead2" becomes
        // "BoyHead0". The head is therefore wrong for any feetOffset.
        head.back() = static_cast<char>('0' + (head.back() - '0' + 1) % 3);
        std::string feet = names[2];
        // Offset 0 keeps the right feet, while 1 and 2 give other ones. Three different offsets
        // thus make three different wrong selections.
        feet.back() = static_cast<char>('0' + (feet.back() - '0' + feetOffset) % 3);
        turnTo(0, head);
        turnTo(1, names[1]);
        turnTo(2, feet);
    }
    void check() {
        ASSERT_TRUE(h.clickObject(card() + "/Check"));
        // The tests read the next card or the life count straight after check(), so the game gets
        // two frames to react.
        h.runFrames(2);
    }
    CardBodyGame* game_ = nullptr;
};

TEST_F(CardBodyGameTest, FourCardsAlternateGendersAndEndGood) {
    build();
    std::vector<bool> genders;
    bool girlOneHeard = false;
    for (int card = 0; card < 4 && !game().isDead(); ++card) {
        genders.push_back(boyShown());
        // Exactly one of the two cards may be active at a time.
        EXPECT_FALSE(boyShown() == game().girlParent->activeSelf());
        EXPECT_TRUE(h.logs().contains(game()._selectedBody._sentence));
        EXPECT_TRUE(playing("s" + std::to_string(game().soundIndex)));
        if (!boyShown() && game()._selectedBody._sentence == "Girl sentence 1") {
            EXPECT_EQ(game().soundIndex, 5);
            girlOneHeard = true;
        }
        dress();
        check();
    }
    ASSERT_EQ(genders.size(), 4u);
    for (size_t i = 1; i < genders.size(); ++i) {
        EXPECT_NE(genders[i], genders[i - 1]) << "card " << i;
    }
    // Makes sure the sound index check in the loop really ran. Four alternating cards use both
    // girls, so girl 1 must have come up.
    EXPECT_TRUE(girlOneHeard);
    EXPECT_EQ(h.logs().count("Good selection!"), 4);
    EXPECT_EQ(h.logs().count("END GAME GOOD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1g.mp4"});
    EXPECT_EQ(lifeCount(), 3);
}

TEST_F(CardBodyGameTest, TheSameWrongSelectionCostsOneLifeAndAnotherOneMore) {
    build();
    dressWrong(0);
    check();
    // The second check repeats an unchanged selection, which must cost nothing: 3 lives become 2
    // and stay there.
    check();
    EXPECT_EQ(lifeCount(), 2);
    EXPECT_EQ(h.logs().count("Bad selection!"), 1);
    EXPECT_TRUE(playing("bad"));
    // Only the feet change here, which is enough to make it a new wrong selection.
    dressWrong(1);
    check();
    EXPECT_EQ(lifeCount(), 1);
    EXPECT_EQ(h.logs().count("Bad selection!"), 2);
}

TEST_F(CardBodyGameTest, TheLastLifeEndsBad) {
    build();
    for (int offset = 0; offset < 3; ++offset) {
        dressWrong(offset);
        check();
    }
    EXPECT_TRUE(game().isDead());
    EXPECT_FALSE(game()._canClick);
    // Two messages for three wrong selections: the one that takes the last life ends the game
    // without logging "Bad selection!".
    EXPECT_EQ(h.logs().count("Bad selection!"), 2);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1b.mp4"});
}

TEST_F(CardBodyGameTest, TheArrowSoundPlaysWithEveryTurn) {
    build();
    // The arrows must have grown in before one can be clicked.
    h.runFor(1.4f);
    ASSERT_TRUE(h.clickObject(card() + "/Head/Left"));
    EXPECT_TRUE(playing("click"));
}

TEST_F(CardBodyGameTest, TooFewCardsOfAGenderGoBackToTheMenu) {
    // The empty scene gives the return to the menu a target, so it has to be registered before
    // build() starts the game.
    h.registerScene("Interface", [](engine::Scene&) {});
    build(1, 2, 4);
    EXPECT_EQ(h.logs().count(engine::LogType::Error,
                             "The card game needs 2 cards of each gender (at most 4 boys) and has "
                             "1 boys and 2 girls"),
              1);
    h.runFrames(120);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface");
}

}  // namespace
}  // namespace games_test
