/*
 * Runs the list game in stages. Start checks the scene content, gives each stage its own range of
 * product kinds and calls DoAsk, which fills the list and opens touches. A matching click closes
 * touches and sends the product on a two-leg flight; the end of that flight calls ItemMoveDone,
 * which asks for the next entry, starts the next stage or wins. The methods share
 * currentProductsIndex for the stage and currentListItemIndex for the entry, and both change only
 * in Start and ItemMoveDone.
 */
#include "src/games/Fridge.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace NuvUtils::Games {

namespace {
constexpr float kAboveBasketScale = 0.6f;
constexpr float kInBasketScale = 0.3f;
const engine::Color kWaitingEntry{0, 0, 0, 0.5f};
const engine::Color kAskedEntry{1, 1, 1, 1};

// Compares by address, so two products of the same kind are still told apart.
bool holds(const std::vector<engine::Ref<Visual::ObjectSequence>>& list,
           const Visual::ObjectSequence* product) {
    return std::any_of(list.begin(), list.end(),
                       [product](const auto& p) { return p.get() == product; });
}
}  // namespace

void Fridge::Start() {
    registerSounds(_goodFXClip, _badFXClip, _clips);
    // On failure failGame has already closed touches and asked for another scene, so nothing is
    // set up that could still react.
    if (!hasEnoughContent()) {
        return;
    }
    for (int group = 0; group < STAGES; ++group) {
        auto [first, last] = kindsOfGroup(group);
        // Added in stage order, because DoAsk picks the randomizer by currentProductsIndex.
        rndItems.emplace_back(first, last, true);
    }
    for (const auto& group : items) {
        for (const auto& product : group) {
            // A group may have empty places; the content check skips them too.
            if (product) {
                listenSequenceTouches(product->gameObject(), &Fridge::ItemsClicked);
            }
        }
    }
    currentProductsIndex = 0;
    currentListItemIndex = 0;
    DoAsk();
}

// A group's kinds run up to just before the next group's first kind, and the last group runs to
// the end of the list entry's pictures. With starts 0, 5, 9 and 14 pictures the ranges are 0 to 4,
// 5 to 8 and 9 to 13. It reads itemsOnList[0], so there must be at least one entry.
std::pair<int, int> Fridge::kindsOfGroup(int group) const {
    int first = indexesForItemsInGroups[static_cast<size_t>(group)];
    int last = group + 1 < STAGES ? indexesForItemsInGroups[static_cast<size_t>(group) + 1] - 1
                                  : static_cast<int>(itemsOnList[0]->children.size()) - 1;
    return {first, last};
}

// Reports the first problem through failGame, so a false result means the game is already being
// left. The size checks come first because the later steps index these lists and call
// kindsOfGroup.
bool Fridge::hasEnoughContent() {
    size_t entries = itemsOnList.size();
    bool complete = entries > 0 && checkButtons.size() == entries &&
                    basketTransforms.size() >= entries && aboveBasketPosition &&
                    items.size() >= STAGES && itemsParents.size() >= STAGES &&
                    indexesForItemsInGroups.size() == STAGES;
    // The loop condition tests complete first, so no list is indexed once a size check has failed.
    for (size_t i = 0; complete && i < entries; ++i) {
        complete = itemsOnList[i] && checkButtons[i] && basketTransforms[i];
    }
    for (size_t group = 0; complete && group < STAGES; ++group) {
        complete = static_cast<bool>(itemsParents[group]);
    }
    if (!complete) {
        failGame(
            "The fridge game needs a check mark and a basket place for each list entry, "
            "three product groups and the first kind of each");
        return false;
    }
    for (int group = 0; group < STAGES; ++group) {
        auto [first, last] = kindsOfGroup(group);
        // A stage draws one kind per entry without repeating, and each kind needs a product.
        if (first < 0 || last - first + 1 < static_cast<int>(entries)) {
            failGame("The fridge game's group " + std::to_string(group) + " needs " +
                     std::to_string(entries) + " product kinds and has kinds " +
                     std::to_string(first) + " to " + std::to_string(last));
            return false;
        }
        for (int kind = first; kind <= last; ++kind) {
            const auto& products = items[static_cast<size_t>(group)];
            // A product's kind is the child index it shows when the scene starts.
            bool present = std::any_of(products.begin(), products.end(), [kind](const auto& p) {
                return p && static_cast<int>(p->CurrentChildIndex()) == kind;
            });
            if (!present) {
                failGame("The fridge game's group " + std::to_string(group) +
                         " has no product of kind " + std::to_string(kind));
                return false;
            }
        }
    }
    return true;
}

// Expects currentListItemIndex to be 0, since the first entry is tinted as the asked one while
// startBlinking uses the index. Both callers reset it first.
void Fridge::DoAsk() {
    badItems.clear();
    for (size_t group = 0; group < itemsParents.size(); ++group) {
        itemsParents[group]->SetActive(static_cast<int>(group) == currentProductsIndex);
    }
    GameUtil::Randomizer& kinds = rndItems[static_cast<size_t>(currentProductsIndex)];
    for (size_t i = 0; i < itemsOnList.size(); ++i) {
        checkButtons[i]->SetActive(false);
        Visual::ObjectSequence& entry = *itemsOnList[i];
        // Blinking switches entries off and on, so each one is made visible again before it gets
        // its new picture.
        entry.gameObject().SetActive(true);
        entry.setCurrentChildIndex(kinds.getRandom(false));
        tintEntry(entry, i == 0 ? kAskedEntry : kWaitingEntry);
    }
    startBlinking();
    canClick = true;
}

void Fridge::tintEntry(Visual::ObjectSequence& entry, engine::Color color) {
    for (auto* renderer :
         entry.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->color = color;
    }
}

// Stops the old coroutine first; otherwise two would toggle entries at once and the handle of the
// older one would be lost.
void Fridge::startBlinking() {
    stopBlinking();
    blinkItemOnPaper = StartCoroutine(
        blink(&itemsOnList[static_cast<size_t>(currentListItemIndex)]->gameObject()));
}

void Fridge::stopBlinking() {
    if (blinkItemOnPaper) {
        StopCoroutine(blinkItemOnPaper);
        blinkItemOnPaper = {};
    }
}

engine::Routine Fridge::blink(engine::Ref<engine::GameObject> entry) {
    while (entry) {
        co_await engine::Seconds{blinkingTime};
        if (entry) {
            entry->SetActive(!entry->activeSelf());
        }
    }
}

bool Fridge::isBad(const Visual::ObjectSequence* product) const {
    return holds(badItems, product);
}

// Products already in the basket keep their listeners, so they have to be refused here.
void Fridge::ItemsClicked(Visual::ObjectSequence* product, Events::MouseEventType type) {
    if (!countsAsClick(type) || !product || isBad(product) || holds(basketed_, product)) {
        return;
    }
    Visual::ObjectSequence& entry = *itemsOnList[static_cast<size_t>(currentListItemIndex)];
    // Kinds are matched by child index, so the pictures of list entries and products must be in
    // the same order.
    if (product->CurrentChildIndex() == entry.CurrentChildIndex()) {
        // Stays closed until ItemMoveDone, so currentListItemIndex cannot move on while this
        // product is flying.
        canClick = false;
        engine::Debug::Log("Good click!");
        checkButtons[static_cast<size_t>(currentListItemIndex)]->SetActive(true);
        playGoodSound();
        playSuccessEffect(goodEffect, product->transform().position(), false, {});
        stopBlinking();
        // Blinking may have stopped in its hidden half, so the finished entry is switched back on
        // after the coroutine ends.
        entry.gameObject().SetActive(true);
        putInBasket(*product);
        return;
    }
    // With lives left, touches stay open and the same entry goes on being asked.
    loseLife(lifeHUD.get(), "END GAME BAD!");
    playBadSound();
    engine::Debug::Log("Bad click!");
    badItems.emplace_back(product);
}

void Fridge::putInBasket(Visual::ObjectSequence& product) {
    basketed_.emplace_back(&product);
    engine::Transform& flying = product.transform();
    // Taken out of its group, because DoAsk switches off the parents of the other stages and a
    // product still below one would vanish from the basket.
    flying.SetParent(nullptr, true);
    for (auto* renderer :
         product.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->sortingLayerName("foreground4");
    }
    engine::Vector3 above = aboveBasketPosition->position();
    engine::Vector3 place = basketTransforms[static_cast<size_t>(currentListItemIndex)]->position();
    // Passed as the duration of each leg, so the whole flight takes twice itemMoveSpeed and a
    // larger value is slower.
    float stage = itemMoveSpeed;
    // Held as a Ref so that the callback can tell whether the product still exists when the first
    // leg ends.
    engine::Ref<engine::Transform> moving = &flying;
    engine::Tweens::Scale(flying, kAboveBasketScale, stage).SetEase(engine::Ease::Linear);
    engine::Tweens::Move(flying, above, stage)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, moving, place, stage] {
            if (!moving) {
                return;
            }
            engine::Tweens::Scale(*moving, kInBasketScale, stage).SetEase(engine::Ease::Linear);
            // The second leg starts only when the first is complete, and only its end lets the
            // game go on.
            engine::Tweens::Move(*moving, place, stage)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { ItemMoveDone(); });
        });
}

// With 4 entries, finishing index 3 gives 4, so the list restarts at 0 in the next stage. When the
// stage index reaches STAGES the game is won and touches stay closed.
void Fridge::ItemMoveDone() {
    ++currentListItemIndex;
    if (currentListItemIndex >= static_cast<int>(itemsOnList.size())) {
        currentListItemIndex = 0;
        ++currentProductsIndex;
        if (currentProductsIndex < STAGES) {
            DoAsk();
            return;
        }
        winGame("END GAME GOOD!");
        return;
    }
    Visual::ObjectSequence& entry = *itemsOnList[static_cast<size_t>(currentListItemIndex)];
    tintEntry(entry, kAskedEntry);
    startBlinking();
    canClick = true;
}

}  // namespace NuvUtils::Games
