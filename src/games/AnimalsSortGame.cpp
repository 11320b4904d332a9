/*
 * Runs the sorting game. Start checks the scene and prepares one random source per choice; PutQ
 * then makes a bubble from the template and shows one animal of a drawn kind in it. OnAreaClick
 * compares the touched area with currentKind: a wrong one may cost a life, a right one makes
 * sendHome move a copy of the animal to its place. When the success effect ends, EffectDone asks
 * again unless nextQuestion returns false. Touches stay closed from a right answer to the next
 * PutQ.
 */
#include "src/games/AnimalsSortGame.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/games/SortAnimal.h"

namespace NuvUtils::Games {

// A negative kind such as -1 becomes a huge index in the cast, so it also fails the range check
// and gives null.
Visual::ObjectSequence* AnimalsSortGame::kindLooks(int kind) const {
    if (!_bubbleAnimalsTemplate ||
        static_cast<size_t>(kind) >= _bubbleAnimalsTemplate->children.size()) {
        return nullptr;
    }
    const auto& child = _bubbleAnimalsTemplate->children[static_cast<size_t>(kind)];
    return child ? child->GetComponent<Visual::ObjectSequence>() : nullptr;
}

void AnimalsSortGame::Start() {
    registerSounds(_goodFXClip, _badFXClip);
    Visual::ObjectSequence* farmLooks = kindLooks(FARM);
    Visual::ObjectSequence* forestLooks = kindLooks(FOREST);
    if (!_forest || !_farm || !farmLooks || !forestLooks) {
        failGame("The sorting game needs the farm, the forest and a bubble of both kinds");
        return;
    }
    // Kinds alternate in pairs, so each kind is asked about half the time.
    size_t perKind = static_cast<size_t>(toAsk + 1) / 2;
    // With 6 questions each kind needs 3 animals and places, with 7 it needs 4, since the odd
    // question may be of either kind.
    if (farmLooks->children.size() < perKind || forestLooks->children.size() < perKind ||
        _farmPositions.size() < perKind || _forestPositions.size() < perKind) {
        failGame("The sorting game needs " + std::to_string(perKind) +
                 " animals and places of each kind");
        return;
    }
    _animalTypeRandomnes.emplace(0, 1, false);
    _farmAnimalRandomnes.emplace(farmLooks->children, false);
    _forestAnimalRandomnes.emplace(forestLooks->children, false);
    _farmPositionRandomnes.emplace(_farmPositions, false);
    _forestPositionRandomnes.emplace(_forestPositions, false);
    listenTouches(*_forest, &AnimalsSortGame::OnAreaClick);
    listenTouches(*_farm, &AnimalsSortGame::OnAreaClick);
    PutQ();
}

void AnimalsSortGame::PutQ() {
    // Refilled once both kinds have been drawn, so one pair is used up before the next begins.
    if (!_animalTypeRandomnes->randomRule->hasNumbersLeft()) {
        _animalTypeRandomnes->randomRule->Reset();
    }
    auto& bubble = engine::Instantiate(*_bubbleAnimalsTemplate);
    bubble.gameObject().SetActive(true);
    _bubble = &bubble;
    currentKind = _animalTypeRandomnes->getRandom(false);
    bubble.setCurrentChildIndex(currentKind);
    if (engine::GameObject* kind = bubble.CurrentChild()) {
        if (auto* animals = kind->GetComponent<Visual::ObjectSequence>()) {
            auto& random = currentKind == FOREST ? _forestAnimalRandomnes : _farmAnimalRandomnes;
            animals->setCurrentChildIndex(random->getRandom(false));
        }
    }
    _lastClickedArea = {};
    _canClick = true;
}

void AnimalsSortGame::OnAreaClick(engine::GameObject* target, Events::MouseEventType type) {
    if (!countsAsClick(type) || !target) {
        return;
    }
    bool right = (currentKind == FOREST && target == _forest.get()) ||
                 (currentKind == FARM && target == _farm.get());
    if (right) {
        sendHome(*target);
        return;
    }
    // Only the first touch on the wrong area counts in a question; PutQ clears the memory of it.
    if (_lastClickedArea.get() == target) {
        return;
    }
    _lastClickedArea = target;
    if (loseLife(_lifeHud.get())) {
        playBadSound();
        engine::Debug::Log("Bad!");
    }
}

void AnimalsSortGame::sendHome(engine::GameObject& area) {
    _canClick = false;
    playGoodSound();
    engine::GameObject* kind = _bubble ? _bubble->CurrentChild() : nullptr;
    auto* animals = kind ? kind->GetComponent<Visual::ObjectSequence>() : nullptr;
    engine::GameObject* animal = animals ? animals->CurrentChild() : nullptr;
    if (animal) {
        engine::Vector3 at = animal->transform().position();
        // The bubble is destroyed soon, so a copy flies home while the animal inside is hidden.
        engine::GameObject& copy =
            engine::Instantiate(*animal, nullptr, at, transform().eulerAngles().z);
        auto* renderer = copy.GetComponent<engine::SpriteRenderer>();
        if (renderer) {
            // Raised by one for the flight, say from 3 to 4, and lowered again on arrival.
            renderer->sortingOrder += 1;
        }
        animal->SetActive(false);
        copy.transform().SetParent(&area.transform());
        // Set again after the parent change so the copy starts where the animal was seen.
        copy.transform().position(at);
        // Only a right answer leads here, so the touched area also tells the kind and whose places
        // to draw from.
        bool forest = &area == _forest.get();
        auto& places = forest ? _forestPositions : _farmPositions;
        auto& random = forest ? _forestPositionRandomnes : _farmPositionRandomnes;
        engine::Vector3 home = places[static_cast<size_t>(random->getRandom(false))]->position();
        engine::Ref<engine::SpriteRenderer> arrived = renderer;
        engine::Tweens::Move(copy.transform(), home, 1)
            .SetEase(engine::Ease::OutExpo)
            .OnComplete([arrived] {
                if (arrived) {
                    arrived->sortingOrder -= 1;
                }
            });
        float scale = 1;
        if (auto* sort = copy.GetComponent<SortAnimal>()) {
            scale = sort->_scale;
        }
        engine::Tweens::Scale(copy.transform(), scale, 1);
    }
    if (_bubble) {
        if (auto* bubbleRenderer = _bubble->GetComponent<engine::SpriteRenderer>()) {
            engine::RenderTweens::Fade(*bubbleRenderer, 0, 1);
        }
        // Slightly longer than the fade of 1, so the bubble is not removed before it has faded
        // out.
        engine::Destroy(&_bubble->gameObject(), 1.1f);
    }
    playSuccessEffect(_starsFX, area.transform().position(), true, [this] { EffectDone(); });
    engine::Debug::Log("Good!");
}

void AnimalsSortGame::EffectDone() {
    if (nextQuestion(asked, toAsk, "GOOD GAME!")) {
        PutQ();
    }
}

}  // namespace NuvUtils::Games
