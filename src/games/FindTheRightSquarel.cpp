/*
 * Shows one animal on top and a row of silhouettes below, one of which is the same animal. DoAsk
 * sets up a question, OnSquarrelClick judges a touch by the animal a slot shows, and
 * GoodEffectDone asks again or wins. ColorizeSquarrel is the shared step that tints a slot and
 * switches its hover.
 */
#include "src/games/FindTheRightSquarel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "src/games/SquarrelMouseOver.h"

namespace NuvUtils::Games {

namespace {
// Black tints hide the picture and leave its outline; a tried slot is more transparent, and white
// gives back the sprite's own colours.
const engine::Color kSilhouette{0, 0, 0, 0.7f};
const engine::Color kTriedSilhouette{0, 0, 0, 0.5f};
const engine::Color kRealColours{1, 1, 1, 1};
}  // namespace

void FindTheRightSquarel::Start() {
    registerSounds(_goodFXClip, _badFXClip, _clips);
    size_t slots = bottomSquarrels.size();
    // Two slots are the least drawGoodSlot can work with, as it must find one other than the last.
    // There must be as many animals as slots, because no animal is shown twice.
    bool enough = topSquarrel && slots >= 2 && topSquarrel->children.size() >= slots;
    for (const auto& slot : bottomSquarrels) {
        enough = enough && slot && slot->children.size() >= topSquarrel->children.size();
    }
    if (!enough) {
        failGame(
            "The silhouette game needs two slots or more, at least as many animals, and "
            "every animal in every slot");
        return;
    }
    rndSquarrel.emplace(topSquarrel->children, true);
    for (const auto& slot : bottomSquarrels) {
        listenSequenceTouches(slot->gameObject(), &FindTheRightSquarel::OnSquarrelClick);
    }
    DoAsk();
}

// Draws until the slot differs from the previous right one: with three slots and 1 before, the
// result is 0 or 2. The caller stores the new value.
int FindTheRightSquarel::drawGoodSlot() const {
    int slots = static_cast<int>(bottomSquarrels.size());
    int slot = engine::Random::Range(0, slots);
    while (slot == previousGoodBottomSquarrelIndex) {
        slot = engine::Random::Range(0, slots);
    }
    return slot;
}

void FindTheRightSquarel::DoAsk() {
    // Counted when asked, not when answered, so with toAsk 3 GoodEffectDone wins after the third
    // right answer, as 3 < 3 is false.
    ++asked;
    clickedSquarrels.clear();
    currentSquarrelIndex = rndSquarrel->getRandom(false);
    topSquarrel->setCurrentChildIndex(currentSquarrelIndex);
    goodBottomSquarrelIndex = drawGoodSlot();
    previousGoodBottomSquarrelIndex = goodBottomSquarrelIndex;
    GameUtil::Randomizer others(topSquarrel->children, false);
    // Keeps the right animal out of the other slots, so just one slot is correct.
    others.randomRule->addBlock(currentSquarrelIndex);
    for (size_t i = 0; i < bottomSquarrels.size(); ++i) {
        Visual::ObjectSequence& slot = *bottomSquarrels[i];
        // A right answer hid the other slots, so they have to be shown again.
        slot.gameObject().SetActive(true);
        bool good = static_cast<int>(i) == goodBottomSquarrelIndex;
        slot.setCurrentChildIndex(good ? currentSquarrelIndex : others.getRandom(false));
        // Must come after the child is chosen, since the tint goes to the child then showing.
        ColorizeSquarrel(slot, kSilhouette, true);
    }
    canClick = true;
}

void FindTheRightSquarel::ColorizeSquarrel(Visual::ObjectSequence& slot, engine::Color color,
                                           bool hover) {
    engine::GameObject* shown = slot.CurrentChild();
    auto* renderer = shown ? shown->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer) {
        renderer->color = color;
    }
    if (auto* over = slot.GetComponent<SquarrelMouseOver>()) {
        // The hover script gets the renderer of the animal now shown, which changes with each
        // question.
        over->spriteRenderer = renderer;
        over->canMouseOver = hover;
    }
}

void FindTheRightSquarel::OnSquarrelClick(Visual::ObjectSequence* slot,
                                          Events::MouseEventType type) {
    if (!countsAsClick(type) || !slot) {
        return;
    }
    if (static_cast<int>(slot->CurrentChildIndex()) == currentSquarrelIndex) {
        canClick = false;
        engine::Debug::Log("Good click!");
        playGoodSound();
        ColorizeSquarrel(*slot, kRealColours, false);
        playSuccessEffect(goodEffect, slot->transform().position(), false,
                          [this] { GoodEffectDone(); });
        // Leaves just the right animal in view while the effect plays.
        for (const auto& other : bottomSquarrels) {
            if (other.get() != slot) {
                other->gameObject().SetActive(false);
            }
        }
        return;
    }
    // A slot already tried in this question costs no further life.
    bool touchedBefore = std::any_of(clickedSquarrels.begin(), clickedSquarrels.end(),
                                     [slot](const auto& s) { return s.get() == slot; });
    if (touchedBefore) {
        return;
    }
    loseLife(lifeHUD.get(), "END GAME BAD!");
    playBadSound();
    engine::Debug::Log("Bad click!");
    clickedSquarrels.emplace_back(slot);
    ColorizeSquarrel(*slot, kTriedSilhouette, false);
}

void FindTheRightSquarel::GoodEffectDone() {
    if (asked < toAsk) {
        DoAsk();
        return;
    }
    winGame("END GAME GOOD!");
}

}  // namespace NuvUtils::Games
