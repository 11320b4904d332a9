/*
 * Runs the counting game. Start checks the content and sets up two randomizers, one for fruit
 * kinds and one for groups, then DoAsk shows a group and clears the squares. Clicks on squares
 * switch marks on and off, and the check button compares their number with the group's size. A
 * right answer closes touches until GoodEffectDone asks for another group or wins; a wrong one
 * costs a life and waits for a changed answer.
 */
#include "src/games/FruitBox.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace NuvUtils::Games {

namespace {
constexpr int kTableFruits = 2;
}  // namespace

void FruitBox::Start() {
    registerSounds(_goodFXClip, _badFXClip, _clips);
    if (!hasEnoughContent()) {
        return;
    }
    // Kinds come from the first table fruit's pictures, so these must exist before the randomizer
    // is made; the content check above sees to that.
    rndFruit.emplace(fruitsOnTable[0]->children, true);
    rndFruitsParent.emplace(fruitsParents, false);
    listenTouches(*checkButton, &FruitBox::CheckButtonClicked);
    for (const auto& square : squares) {
        listenSequenceTouches(square->gameObject(), &FruitBox::SquareClicked);
    }
    DoAsk();
}

// Takes direct children only and skips those without an ObjectSequence, so decorations below a
// group do not change its count.
std::vector<Visual::ObjectSequence*> FruitBox::fruitsOf(size_t group) const {
    std::vector<Visual::ObjectSequence*> fruits;
    engine::Transform& parent = fruitsParents[group]->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        if (auto* fruit = parent.GetChild(i)->gameObject().GetComponent<Visual::ObjectSequence>()) {
            fruits.push_back(fruit);
        }
    }
    return fruits;
}

// Returns false only after failGame has been called. Null entries are ruled out first, since the
// later checks dereference the lists.
bool FruitBox::hasEnoughContent() {
    bool complete = checkButton && fruitsOnTable.size() == kTableFruits && !fruitsParents.empty();
    for (const auto& fruit : fruitsOnTable) {
        complete = complete && fruit;
    }
    for (const auto& group : fruitsParents) {
        complete = complete && group;
    }
    for (const auto& square : squares) {
        complete = complete && square;
    }
    if (!complete) {
        failGame("The fruit box game needs a check button, two table fruits and fruit groups");
        return false;
    }
    size_t kinds = fruitsOnTable[0]->children.size();
    for (size_t group = 0; group < fruitsParents.size(); ++group) {
        size_t fruits = fruitsOf(group).size();
        // Group index and size are tied: group 0 needs 1 fruit, group 2 needs 3. More fruits than
        // kinds would leave showGroupFruits without an unused kind to draw.
        if (fruits != group + 1 || fruits > kinds) {
            failGame("The fruit box game's group " + std::to_string(group) + " needs " +
                     std::to_string(group + 1) + " fruits of different kinds and has " +
                     std::to_string(fruits) + " fruits of " + std::to_string(kinds) + " kinds");
            return false;
        }
    }
    // A group is solved by marking as many squares as it has fruits, with its own mark.
    bool squaresFit = squares.size() >= fruitsParents.size();
    for (const auto& square : squares) {
        squaresFit = squaresFit && square->children.size() > fruitsParents.size();
    }
    if (!squaresFit) {
        failGame("The fruit box game needs " + std::to_string(fruitsParents.size()) +
                 " squares, each with an empty look and one mark per group");
        return false;
    }
    return true;
}

void FruitBox::DoAsk() {
    currentFruitParentIndex = rndFruitsParent->getRandom(false);
    // Picture 0 is the empty look, so no mark from the last round can count towards this one.
    for (const auto& square : squares) {
        square->setCurrentChildIndex(0u);
    }
    // The fruits get their kinds before the group is switched on.
    showGroupFruits(static_cast<size_t>(currentFruitParentIndex));
    for (size_t group = 0; group < fruitsParents.size(); ++group) {
        fruitsParents[group]->SetActive(static_cast<int>(group) == currentFruitParentIndex);
    }
    dressTable();
    canClick = true;
    canCheckClick = true;
}

// Gives the group's fruits different kinds by drawing again whenever a kind is already used. The
// loop can end only if there are at least as many kinds as fruits, which hasEnoughContent checks.
void FruitBox::showGroupFruits(size_t group) {
    std::vector<int> used;
    for (Visual::ObjectSequence* fruit : fruitsOf(group)) {
        int kind = 0;
        do {
            kind = rndFruit->getRandom(false);
        } while (std::find(used.begin(), used.end(), kind) != used.end());
        used.push_back(kind);
        currentFruitIndex = kind;
        fruit->setCurrentChildIndex(kind);
    }
}

// Table fruits do not affect the answer: the check looks at the squares alone. The second one is
// shown only in some rounds.
void FruitBox::dressTable() {
    currentFruitIndex = rndFruit->getRandom(false);
    fruitsOnTable[0]->setCurrentChildIndex(currentFruitIndex);
    bool second = engine::Random::Range(0, 2) != 0;
    fruitsOnTable[1]->gameObject().SetActive(second);
    if (second) {
        currentFruitIndex = rndFruit->getRandom(false);
        fruitsOnTable[1]->setCurrentChildIndex(currentFruitIndex);
    }
}

void FruitBox::SquareClicked(Visual::ObjectSequence* square, Events::MouseEventType type) {
    if (!countsAsClick(type) || !square) {
        return;
    }
    // Changing a square makes a new answer, so the check button works again after a wrong try.
    canCheckClick = true;
    // For group 2 the mark is picture 3: a click takes an empty square from 0 to 3 and the next
    // click takes it back to 0.
    uint32_t mark = static_cast<uint32_t>(currentFruitParentIndex + 1);
    square->setCurrentChildIndex(square->CurrentChildIndex() == 0 ? mark : 0u);
}

void FruitBox::CheckButtonClicked(engine::GameObject* button, Events::MouseEventType type) {
    if (!countsAsClick(type) || !canCheckClick) {
        return;
    }
    // The same number serves as the mark's picture and as the number of squares needed. Group 2 is
    // solved when exactly 3 squares show picture 3; which squares they are does not matter.
    uint32_t mark = static_cast<uint32_t>(currentFruitParentIndex + 1);
    auto marked = std::count_if(squares.begin(), squares.end(), [mark](const auto& square) {
        return square->CurrentChildIndex() == mark;
    });
    if (marked == static_cast<long>(mark)) {
        // Keeps the button and squares from reacting again before DoAsk opens the next round.
        canClick = false;
        engine::Debug::Log("Good click!");
        playGoodSound();
        playSuccessEffect(goodEffect, button->transform().position(), false,
                          [this] { GoodEffectDone(); });
        return;
    }
    loseLife(lifeHUD.get(), "END GAME BAD!");
    playBadSound();
    engine::Debug::Log("Bad click!");
    // Pressing again without changing a square does nothing, so one wrong answer costs one life.
    canCheckClick = false;
}

// Rounds are not counted separately; the game lasts as long as the group randomizer has numbers
// left.
void FruitBox::GoodEffectDone() {
    if (rndFruitsParent->randomRule->hasNumbersLeft()) {
        DoAsk();
        return;
    }
    winGame("END GAME GOOD!");
}

}  // namespace NuvUtils::Games
