/*
 * Runs the food game as a loop of questions. Start checks the scene and calls DoAsk, which draws
 * an animal, picks a food for it and brings the food down; touches count once it has arrived. A
 * right answer closes touches and plays an effect, whose end leads to GoodEffectDone, and that
 * either lifts the food away and asks again or wins the game. Answers are judged by the food's
 * name in lastFoodName, not by currentFoodTypeIndex.
 */
#include "src/games/AnimalFood.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/games/AnimalMouseController.h"

namespace NuvUtils::Games {

namespace {
// After this many rejected draws the next food is taken whatever it is.
constexpr int kMaxRejectedDraws = 1000;

std::string lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each character is passed as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

void AnimalFood::Start() {
    registerSounds(_goodFXClip, _badFXClip, _clips);
    size_t animals = foodTypeButtons.size();
    // With 2 questions per animal and 3 animals, 6 foods are needed; a negative setting counts as
    // 0.
    size_t needed = static_cast<size_t>(std::max(toAskPerFoodType, 0)) * animals;
    if (!foodSequence || animals == 0 || foodTypeRenderer.size() != animals ||
        foodSequence->children.size() < needed) {
        failGame("The food game needs animals with their pictures and at least " +
                 std::to_string(needed) + " foods");
        return;
    }
    rndFoodTypes.emplace(foodTypeButtons, true);
    rndFoods.emplace(foodSequence->children, true);
    for (const auto& animal : foodTypeButtons) {
        if (animal) {
            listenTouches(*animal, &AnimalFood::OnAnimalClick);
        }
    }
    DoAsk();
}

void AnimalFood::DoAsk() {
    currentFoodTypeIndex = rndFoodTypes->getRandom(false);
    // Animals touched wrongly in the last question may cost a life again in this one.
    badClicked.clear();
    for (const auto& animal : foodTypeButtons) {
        if (auto* controller = animal ? animal->GetComponent<AnimalMouseController>() : nullptr) {
            controller->ResetShadow();
        }
    }
    for (const auto& renderer : foodTypeRenderer) {
        if (renderer) {
            renderer->color.a = 1;
        }
    }
    drawFood(lower(foodTypeButtons[static_cast<size_t>(currentFoodTypeIndex)]->name));
    moveFood(originalFoodPositionY, [this] { canClick = true; });
}

void AnimalFood::drawFood(const std::string& eater) {
    for (int counter = 1;; ++counter) {
        int food = rndFoods->getRandom(false);
        foodSequence->setCurrentChildIndex(food);
        std::string name = lower(foodSequence->CurrentChild()->name);
        bool unused = std::find(usedFoodIndexes.begin(), usedFoodIndexes.end(), food) ==
                      usedFoodIndexes.end();
        // A fitting food has not been asked yet, holds the eater's name, and does not follow a
        // food of the same eater.
        bool fits = unused && contains(name, eater) && !contains(lastFoodName, eater);
        if (counter > kMaxRejectedDraws) {
            engine::Debug::Log("Force exited loop with counter: " + std::to_string(counter));
        }
        // Draws 1 to 1000 can be rejected; draw 1001 is accepted even if it does not fit, which
        // ends the loop.
        if (fits || counter > kMaxRejectedDraws) {
            currentFoodIndex = food;
            usedFoodIndexes.push_back(food);
            lastFoodName = name;
            return;
        }
    }
}

void AnimalFood::moveFood(float y, std::function<void()> arrived) {
    engine::Transform& food = foodSequence->transform();
    engine::Vector3 at = food.position();
    engine::Tweens::Move(food, {at.x, y, at.z}, foodMoveSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(arrived));
}

void AnimalFood::OnAnimalClick(engine::GameObject* target, Events::MouseEventType type) {
    if (!countsAsClick(type) || !target) {
        return;
    }
    // Both names are in lower case here, so a food named "Dog_Bone" matches an animal named "dog".
    if (contains(lastFoodName, lower(target->name))) {
        canClick = false;
        engine::Debug::Log("Good click!");
        playGoodSound();
        for (size_t i = 0; i < foodTypeButtons.size(); ++i) {
            if (foodTypeButtons[i].get() != target && foodTypeRenderer[i]) {
                foodTypeRenderer[i]->color.a = 0.3f;
            }
        }
        playSuccessEffect(goodEffect, target->transform().position(), true,
                          [this] { GoodEffectDone(); });
        return;
    }
    bool touchedBefore = std::any_of(badClicked.begin(), badClicked.end(),
                                     [target](const auto& b) { return b.get() == target; });
    // A second touch on the same wrong animal costs nothing until the next question.
    if (touchedBefore) {
        return;
    }
    loseLife(lifeHUD.get(), "END GAME BAD!");
    playBadSound();
    engine::Debug::Log("Bad click!");
    badClicked.emplace_back(target);
}

void AnimalFood::GoodEffectDone() {
    // One index is recorded per question, so with 2 per animal and 3 animals the game is won after
    // the sixth right answer.
    size_t total = static_cast<size_t>(toAskPerFoodType) * foodTypeButtons.size();
    if (usedFoodIndexes.size() < total) {
        moveFood(foodMoveUpY, [this] { DoAsk(); });
        return;
    }
    winGame("END GAME GOOD!");
}

}  // namespace NuvUtils::Games
