/*
 * Plays sixteen games by script so that tests can drive them to their outro. A table maps a scene
 * name to its player function, and that function fetches the game's component from the loaded
 * scene, then repeats a round: read the state, choose an object, touch it, wait until the game
 * takes touches again. With `right` false the choice is turned round, so the same loop collects
 * wrong answers. Loops and waits are bounded, so a game that never ends makes its player return
 * instead of hang; no result comes back, and the caller has to test `ended` itself.
 */
#include "GamePlayers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "src/games/AnimalFood.h"
#include "src/games/AnimalsSortGame.h"
#include "src/games/CardBodyGame.h"
#include "src/games/ChooseCorectPictureForLogicString.h"
#include "src/games/ChooseTheRightRoom.h"
#include "src/games/ClickTheCorrectArea.h"
#include "src/games/CraftsmenGame.h"
#include "src/games/FamilyDifferenceGame.h"
#include "src/games/FindTheRightSquarel.h"
#include "src/games/Fridge.h"
#include "src/games/FruitBox.h"
#include "src/games/FruitJoinGame.h"
#include "src/games/PipeElement.h"
#include "src/games/PipeElementGrid.h"
#include "src/games/PipeGameMain.h"
#include "src/games/PipeLevel.h"
#include "src/games/ProtectKidFromRain.h"
#include "src/games/SensoryOrgansRecognitionGame.h"
#include "src/games/VegetablePicker.h"
#include "src/menus/Mivo_MainGameScript.h"
#include "src/visual/ObjectSequence.h"

namespace product_test {
namespace {

using namespace NuvUtils::Games;
using NuvUtils::Visual::ObjectSequence;

// Needs the game's scene to be loaded: both the lookup of "Game" and its component are
// dereferenced unchecked. The reference belongs to that scene, so fetch it anew for each run.
template <typename G>
G& game() {
    return *engine::GameObject::Find("Game")->GetComponent<G>();
}

// The i-th object of `objects` that is (right) or is not (wrong) the answer.
template <typename T, typename IsRight>
T* pick(const std::vector<T*>& objects, bool right, int i, IsRight isRight) {
    // Only wrong picks use `i`; a right pick takes the first match. With three objects and the
    // answer in the middle, wrong pick 0 gives the first, wrong pick 1 the third and wrong pick 2
    // null.
    int skip = right ? 0 : i;
    for (T* object : objects) {
        // The order of the tests matters: `skip` goes down only for objects on the wanted side, so
        // null entries and the other side don't use up the count.
        if (object && isRight(*object) == right && skip-- == 0) {
            return object;
        }
    }
    // Reached when fewer than `i` + 1 objects fit, so callers test for null before they touch.
    return nullptr;
}

void playAreas(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
               const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<ClickTheCorrectArea>();
    for (int i = 0; i < 16 && !ended(); ++i) {
        auto& areas = g._areaDefinition._clickableTargets;
        auto& answers = g._areaDefinition._answers;
        // Answers and areas are parallel lists: the position of the current answer is also the
        // position of its area. An answer that isn't in the list gives the list's size as
        // position.
        size_t asked =
            std::find(answers.begin(), answers.end(), g.currentAnswer()) - answers.begin();
        // The step added to `asked` runs from 1 to size - 1, so a wrong choice can't wrap back
        // onto the answer. With four areas and `asked` 2, rounds 0, 1 and 2 choose 3, 0 and 1.
        // Wrong play needs at least two areas, or the inner remainder divides by zero.
        size_t chosen = right ? asked : (asked + 1 + i % (areas.size() - 1)) % areas.size();
        touch(*areas.at(chosen));
        // `ended` is part of the wait because a finished game need not take touches again; without
        // it the last round could run to the time limit.
        h.runUntil([&] { return ended() || g._canClick; }, 5);
    }
}

void playCraftsmen(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
                   const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<CraftsmenGame>();
    h.runFor(1.1f);  // the items slide in
    for (int i = 0; i < 8 && !ended(); ++i) {
        // Collected afresh in each round, so no raw pointer is kept across the wait in which the
        // game may replace its items.
        std::vector<ObjectSequence*> items;
        for (const auto& item : g._spawnedItems) {
            items.push_back(item.get());
        }
        auto* item = pick(items, right, i, [&](ObjectSequence& s) {
            return static_cast<int>(s.CurrentChildIndex()) == g.currentJob;
        });
        // In wrong play `i` is the round number and is never reset, so once it passes the count of
        // wrong items there is no pick and the round only waits.
        if (item) {
            // Two sequences are nested: the outer one's index tells the job, and its current child
            // holds a second sequence whose current child is the object to touch.
            touch(*item->CurrentChild()->GetComponent<ObjectSequence>()->CurrentChild());
        }
        h.runUntil([&] { return ended() || g._canClick; }, 5);
        // After a right answer the next items get the same time as the first ones had to slide in.
        if (right && !ended()) {
            h.runFor(1.1f);
        }
    }
}

void playFarmOrForest(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
                      const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<AnimalsSortGame>();
    for (int i = 0; i < 10 && !ended(); ++i) {
        // Comparing with `right` flips the choice for wrong play: a FARM question gives true ==
        // false, so the forest is touched; any other kind gives false == false, so the farm is.
        bool farm = (g.currentKind == AnimalsSortGame::FARM) == right;
        touch(farm ? *g._farm : *g._forest);
        h.runUntil([&] { return ended() || g._canClick; }, 5);
        if (!right && !ended()) {
            // Every question takes one wrong answer: then the right one moves on.
            touch(g.currentKind == AnimalsSortGame::FARM ? *g._farm : *g._forest);
            h.runUntil([&] { return ended() || g._canClick; }, 5);
        }
    }
}

void playSenses(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
                const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<SensoryOrgansRecognitionGame>();
    for (int i = 0; i < 8 && !ended(); ++i) {
        std::vector<ObjectSequence*> answers;
        for (const auto& answer : g._answers) {
            answers.push_back(answer.get());
        }
        // A wrong answer greys and takes no second touch: each wrong try is a new one.
        auto* answer = pick(answers, right, i, [&](ObjectSequence& s) {
            return static_cast<int>(s.CurrentChildIndex()) == g._definition;
        });
        if (answer) {
            touch(answer->gameObject());
        }
        // The touch is followed by the wait and then a fixed pause, so the answers are collected
        // again only after both.
        h.runUntil([&] { return ended() || g._canClick; }, 5);
        h.runFor(0.6f);
    }
}

void playRooms(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
               const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<ChooseTheRightRoom>();
    for (int i = 0; i < 8 && !ended(); ++i) {
        // This player waits before it reads, since the rooms and the category belong together only
        // once the game takes touches.
        h.runUntil([&] { return ended() || g._canClick; }, 10);
        // The wait also returns when the game is over, and then nothing more may be touched.
        if (ended()) {
            break;
        }
        std::vector<ObjectSequence*> rooms;
        for (const auto& room : g._rooms) {
            rooms.push_back(room.get());
        }
        auto* room = pick(rooms, right, i, [&](ObjectSequence& s) {
            return static_cast<int>(s.CurrentChildIndex()) == g.currentCategory;
        });
        if (room) {
            touch(room->gameObject());
        }
        if (!ended()) {
            h.runFor(0.6f);
        }
    }
}

// Wrong answers that a game counts only once each: the next untried one, or the right one
// when every other was tried (the question moves on and the tries start again).
template <typename T, typename IsRight>
T* nextTry(const std::vector<T*>& objects, bool right, int& tried, IsRight isRight) {
    // `tried` lives in the caller and carries over between rounds. With three wrong objects, calls
    // 1 to 3 return each of them, call 4 finds none, resets the count and returns the right one,
    // and call 5 starts again. In right play `pick` ignores the count, so null comes back only if
    // no object is the answer.
    T* object = pick(objects, right, tried, isRight);
    ++tried;
    if (!object) {
        tried = 0;
        object = pick(objects, true, 0, isRight);
    }
    return object;
}

void playSilhouettes(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
                     const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<FindTheRightSquarel>();
    // Declared outside the loop, so that each round goes on from the last wrong try.
    int tried = 0;
    for (int i = 0; i < 16 && !ended(); ++i) {
        h.runUntil([&] { return ended() || g.canClick; }, 5);
        std::vector<ObjectSequence*> slots;
        for (const auto& slot : g.bottomSquarrels) {
            slots.push_back(slot.get());
        }
        auto* slot = nextTry(slots, right, tried, [&](ObjectSequence& s) {
            return static_cast<int>(s.CurrentChildIndex()) == g.currentSquarrelIndex;
        });
        // `ended` is asked again because the wait above may have returned on it.
        if (slot && !ended()) {
            touch(slot->gameObject());
        }
        h.runFor(0.6f);
    }
}

void playFood(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
              const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<AnimalFood>();
    auto lower = [](std::string text) {
        for (char& c : text) {
            // The cast to unsigned char is needed: std::tolower is undefined for negative values,
            // which a plain char can hold.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    };
    int tried = 0;
    for (int i = 0; i < 20 && !ended(); ++i) {
        h.runUntil([&] { return ended() || g.canClick; }, 5);
        std::vector<engine::GameObject*> animals;
        for (const auto& animal : g.foodTypeButtons) {
            animals.push_back(animal.get());
        }
        // The food's picture names the animal that eats it.
        auto* animal = nextTry(animals, right, tried, [&](engine::GameObject& a) {
            // Only the animal's name is lowered, so the food name has to be in lower case already.
            // An animal named "Dog" is right when the food name contains "dog" at any position.
            return g.lastFoodName.find(lower(a.name)) != std::string::npos;
        });
        if (animal && !ended()) {
            touch(*animal);
        }
        h.runFor(0.1f);
    }
}

void playLogicRows(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
                   const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<ChooseCorectPictureForLogicString>();
    int tried = 0;
    for (int i = 0; i < 24 && !ended(); ++i) {
        h.runUntil([&] { return ended() || g._canClick; }, 15);
        std::vector<ObjectSequence*> pictures;
        for (const auto& picture : g._spanwedAnswersPictures) {
            pictures.push_back(picture.get());
        }
        // The row alternates its kinds: the gap takes the kind that comes next.
        auto* picture = nextTry(pictures, right, tried, [&](ObjectSequence& p) {
            return static_cast<int>(p.CurrentChildIndex()) == g.missingKind();
        });
        if (picture && !ended()) {
            // The touch goes to the child now shown, not to the sequence that holds it.
            touch(*picture->CurrentChild());
        }
        h.runFor(0.1f);
    }
}

// A cell of the pipe board and the quarter turns its piece needs on a route.
struct Turned {
    // Row and column count from 0 and are passed to the grid in this order.
    int row;
    int col;
    // Turns about z in steps of 90 degrees, compared modulo 4, so 3 stands for 270 degrees.
    int quarters;
};
// The sample levels' routes from the good station (what the board's pictures show once solved).
const std::vector<std::vector<Turned>> kPipeRoutes = {
    {{0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {1, 2, 3}},
    {{0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {1, 2, 3}, {1, 3, 0}, {0, 3, 2}},
    {{0, 0, 1}, {1, 0, 3}, {1, 1, 1}, {2, 1, 3}, {2, 2, 0}, {1, 2, 2}, {1, 3, 0}, {1, 4, 0}},
};
// The first level's route from the wrong station to the end.
const std::vector<Turned> kPipeWrongRoute = {{1, 0, 1}, {2, 0, 3}, {2, 1, 0}, {2, 2, 0}, {1, 2, 2}};

// Each touch on a cell turns its piece a quarter: the player touches every route cell until
// its piece lies as the route needs.
void playPipes(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
               const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<PipeGameMain>();
    h.runFrames(2);
    auto cell = [&](int row, int col) -> engine::GameObject& {
        // Looked up through the current level at each call, so the same lambda serves the next
        // level once the game has replaced this one.
        return g._pipeLevel->_atachedGrid->getChild({row, col})->gameObject();
    };
    auto lay = [&](const std::vector<Turned>& route) {
        for (const Turned& t : route) {
            // The angle is tested before each touch, so a piece that already lies right is left
            // alone. Four turns bring a piece full circle, so more would only repeat positions.
            for (int turns = 0; turns < 4 && !ended(); ++turns) {
                float z = cell(t.row, t.col).transform().eulerAngles().z;
                // Rounding absorbs small errors in the angle, and the double remainder brings it
                // into 0 to 3: 270 gives 3, 359.9 rounds to 4 and gives 0, -90 gives -1 and then
                // 3.
                int quarters = (static_cast<int>(std::lround(z / 90.0f)) % 4 + 4) % 4;
                if (quarters == (t.quarters % 4 + 4) % 4) {
                    break;
                }
                // The game and the level each have their own flag, and a touch waits for both.
                h.runUntil([&] { return ended() || (g.canClick && g._pipeLevel->canClick); }, 8);
                touch(cell(t.row, t.col));
                h.step();
            }
        }
    };
    if (right) {
        for (size_t level = 0; level < kPipeRoutes.size() && !ended(); ++level) {
            // The old level's address is kept only for comparison: a different pointer shows that
            // the next level is in place, so the next route isn't laid on the solved board.
            PipeLevel* before = g._pipeLevel.get();
            lay(kPipeRoutes[level]);
            h.runUntil([&] { return ended() || (g._pipeLevel.get() != before && g.canClick); }, 12);
        }
        // After the last level no new one has to appear, so the end gets a wait of its own.
        h.runUntil(ended, 8);
        return;
    }
    // Wrong play stays on the first level, as this route fits only that board.
    lay(kPipeWrongRoute);
    // The wrong route closed again and again: a straight piece turned twice lies as before.
    for (int i = 0; i < 24 && !ended(); ++i) {
        h.runUntil([&] { return ended() || (g.canClick && g._pipeLevel->canClick); }, 8);
        if (!ended()) {
            // Cell (2, 1) is the straight piece of the wrong route. The first touch opens the
            // route, the second closes it again, so the 24 rounds can close it up to 12 times.
            touch(cell(2, 1));
        }
        h.step();
    }
}

// Each card shows a child to dress: the arrows turn a part's carousel, the check button asks.
void playCards(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
               const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<CardBodyGame>();
    // Parts are compared by object name: the name of the child now shown against the name of the
    // part on the card.
    auto shown = [](BodyPartController& carousel) {
        return carousel.TempLastItemSpawned()->CurrentChild()->name;
    };
    for (int card = 0; card < 8 && !ended(); ++card) {
        h.runFor(1.3f);  // arrows and check button grow in
        // Read again for each card, since carousels and check button both depend on which child is
        // shown.
        bool boy = g.boyParent->activeSelf();
        auto& carousels = boy ? g._boyBodyController : g._girlBodyController;
        std::vector<std::string> wanted{g._selectedBody._head->name, g._selectedBody._body->name,
                                        g._selectedBody._foots->name};
        if (!right) {
            // The wrong head, then a new wrong card at each check: a card counts once.
            if (shown(*carousels[0]) == wanted[0]) {
                // One step off the wanted head is enough to make the whole card wrong, whatever
                // the other parts show.
                touch(*carousels[0]->_arrowRight);
                h.runFor(0.6f);
            }
            touch(boy ? *g._boyCheckButton : *g._girlCheckButton);
            if (!ended()) {
                // Turning the body changes the combination while the head stays wrong, so the next
                // check asks about a card not yet counted.
                touch(*carousels[1]->_arrowRight);
                h.runFor(0.6f);
            }
            continue;
        }
        // Relies on the carousels having the order of `wanted`: head, body, foots.
        for (size_t p = 0; p < carousels.size() && !ended(); ++p) {
            // A part that already fits gets no touch. The limit of four turns ends the search if
            // the wanted name never shows up.
            for (int turn = 0; turn < 4 && shown(*carousels[p]) != wanted[p]; ++turn) {
                touch(*carousels[p]->_arrowRight);
                h.runFor(0.6f);
            }
        }
        touch(boy ? *g._boyCheckButton : *g._girlCheckButton);
        h.runUntil([&] { return ended() || g._canClick; }, 6);
    }
}

void playVegetables(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
                    const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<VegetablePicker>();
    for (int task = 0; task < 8 && !ended(); ++task) {
        h.runUntil([&] { return ended() || g.canClick; }, 6);
        // One index serves three parallel lists: the vegetable picture, the number picture and the
        // check button of the task.
        int t = g.currentVegetablesToAsk;
        int kind = static_cast<int>(g.vegetablesSequences[t]->CurrentChildIndex());
        // The task's picture names the kind, its number how many.
        int wanted = static_cast<int>(g.numbersSequences[t]->CurrentChildIndex()) + 1;
        // Wrong play takes the next kind and wraps at the end: with four kinds, kind 3 becomes 0.
        int pickKind = right ? kind : (kind + 1) % static_cast<int>(g.vegetables.size());
        int picked = 0;
        for (auto& vegetable : g.vegetables[static_cast<size_t>(pickKind)]) {
            // Inactive vegetables are passed over and not counted, so `picked` holds real touches.
            // Wrong play needs just one of the wrong kind.
            if (picked < (right ? wanted : 1) && vegetable->activeSelf()) {
                touch(*vegetable);
                ++picked;
            }
        }
        // The check comes after the picking, because it is what hands in the answer.
        touch(*g.checkButtons[t]);
        h.runUntil([&] { return ended() || g.canClick; }, 6);
    }
}

void playFruitBox(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
                  const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<FruitBox>();
    for (int stage = 0; stage < 8 && !ended(); ++stage) {
        h.runUntil([&] { return ended() || g.canClick; }, 6);
        // As many squares as fruits in the group shown; one too many when wrong.
        int count = g.currentFruitParentIndex + 1 + (right ? 0 : 1);
        for (int i = 0; i < count && i < static_cast<int>(g.squares.size()); ++i) {
            touch(g.squares[static_cast<size_t>(i)]->gameObject());
        }
        touch(*g.checkButton);
        h.runUntil([&] { return ended() || g.canClick; }, 6);
    }
}

void playStorm(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
               const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<ProtectKidFromRain>();
    if (!right) {
        h.runUntil(ended, 30);  // nobody is protected
        return;
    }
    for (int cycle = 0; cycle < 10 && !ended(); ++cycle) {
        // The cloud is remembered before the touches, so that the wait below can tell when it has
        // changed.
        int storm = g.currentCloud();
        for (const auto& kid : g._spawnedKids) {
            if (kid->_kidID == storm) {
                touch(kid->gameObject());
            }
        }
        // The cloud need not change after the last question, so reaching the number to ask ends
        // the wait too.
        h.runUntil([&] { return ended() || g.currentCloud() != storm || g._asked == g._toAsk; }, 8);
        // The next cycle starts only when the lightning is over, and one more step lets the game
        // move on.
        h.runUntil([&] { return ended() || !g._lightningActive; }, 8);
        h.step();
    }
    h.runUntil(ended, 8);
}

void playDifferences(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
                     const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<FamilyDifferenceGame>();
    if (!right) {
        // Touches on the right picture away from every difference.
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({1.0f, -3.4f, 0});
        for (int miss = 0; miss < 6 && !ended(); ++miss) {
            h.click({screen.x, screen.y});
            h.runFor(0.2f);
        }
        return;
    }
    for (int stage = 0; stage < 6 && !ended(); ++stage) {
        // Touches each target of the stage without a wait in between; the wait comes once, after
        // the whole list.
        for (const auto& difference : g._differenceTargets) {
            touch(difference->gameObject());
        }
        h.runUntil([&] { return ended() || g._canClick; }, 6);
    }
}

void playFruitPairs(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
                    const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<FruitJoinGame>();
    for (int stage = 0; stage < 6 && !ended(); ++stage) {
        // Six fruits must be there as well as the click flag, so a half-filled board isn't read.
        h.runUntil([&] { return ended() || (g._canClick && g._spawnedFruits.size() == 6); }, 6);
        std::vector<engine::GameObject*> wholes;
        std::vector<engine::GameObject*> halves;
        for (const auto& fruit : g._spawnedFruits) {
            // Entries can be null and are left out.
            if (fruit) {
                (fruit->name.ends_with("_intreg") ? wholes : halves).push_back(fruit.get());
            }
        }
        for (engine::GameObject* whole : wholes) {
            for (engine::GameObject* half : halves) {
                bool pair = FruitJoinGame::fruitId(*whole) == FruitJoinGame::fruitId(*half);
                // Right play joins a whole with its own half, wrong play with the first half of
                // another fruit. For fruits A, B and C in that order, wrong play touches A-B, B-A
                // and C-A. The break gives each whole one partner per stage.
                if (pair == right && !ended()) {
                    touch(*whole);
                    touch(*half);
                    break;
                }
            }
        }
        h.runFor(0.2f);
    }
}

void playFridge(engine::testing::Harness& h, bool right, const std::function<bool()>& ended,
                const std::function<void(engine::GameObject&)>& touch) {
    auto& g = game<Fridge>();
    for (int find = 0; find < 16 && !ended(); ++find) {
        h.runUntil([&] { return ended() || g.canClick; }, 6);
        // The list shows what to take; the shelf shows the products.
        uint32_t wanted =
            g.itemsOnList[static_cast<size_t>(g.currentListItemIndex)]->CurrentChildIndex();
        // Wrong play passes over as many wrong products as rounds have gone by: in round 2 the
        // first two are skipped and the third is touched. If too few are on the shelf, the round
        // makes no touch.
        int skip = right ? 0 : find;
        for (const auto& product : g.items[static_cast<size_t>(g.currentProductsIndex)]) {
            // List and shelf pictures share their numbering, so equal child indexes mean the same
            // product.
            if ((product->CurrentChildIndex() == wanted) == right && skip-- <= 0 && !ended()) {
                touch(product->gameObject());
                break;
            }
        }
        h.runUntil([&] { return ended() || g.canClick; }, 6);
    }
}

}  // namespace

const std::vector<GameCase>& games() {
    // Built once at the first call and kept until the program ends, so references into it stay
    // valid. Each entry holds scene, chapter, number and player, and the scene name must match the
    // scene's file name.
    static const std::vector<GameCase> all = {
        {"cap1game1", 1, 1, playAreas},        {"cap1game2", 1, 2, playCraftsmen},
        {"cap1game3", 1, 3, playFarmOrForest}, {"cap1game4", 1, 4, playSenses},
        {"cap1game5", 1, 5, playRooms},        {"cap1game6", 1, 6, playSilhouettes},
        {"cap1game7", 1, 7, playFood},         {"cap1game8", 1, 8, playPipes},
        {"cap2game1", 2, 1, playLogicRows},    {"cap2game2", 2, 2, playCards},
        {"cap2game3", 2, 3, playVegetables},   {"cap2game4", 2, 4, playFruitBox},
        {"cap2game5", 2, 5, playStorm},        {"cap2game6", 2, 6, playDifferences},
        {"cap2game7", 2, 7, playFruitPairs},   {"cap2game8", 2, 8, playFridge},
    };
    return all;
}

const GameCase& gameCase(const std::string& scene) {
    for (const GameCase& c : games()) {
        // Compares the text, not the pointer, because one side is a std::string.
        if (scene == c.scene) {
            return c;
        }
    }
    throw std::invalid_argument("no game case for " + scene);
}

}  // namespace product_test
