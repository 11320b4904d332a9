/*
 * Runs a carousel of variants for one body part, turned by two arrows. Awake listens to the arrows
 * and shows a random variant; each accepted click calls SetItem, which slides the shown item out
 * and a new one in. _tempLastItemSpawned is the item at rest and _currentItemSpawned the one
 * SetItem made last. _canClick stays false from the start of a slide until the new item has
 * arrived and the old one is destroyed.
 */
#include "src/games/BodyPartController.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/events/MouseEventSystem.h"

namespace NuvUtils::Games {

namespace {
constexpr float kOldItemSlide = 0.5f;
// Longer than kOldItemSlide, so the old item has finished sliding when the new one arrives and has
// it destroyed.
constexpr float kNewItemSlide = 0.55f;
constexpr float kArrowTime = 0.25f;

void listenArrow(engine::GameObject* arrow, BodyPartController& owner) {
    if (!arrow) {
        return;
    }
    auto* events = arrow->GetComponent<Events::MouseEventSystem>();
    if (!events) {
        events = &arrow->AddComponent<Events::MouseEventSystem>();
    }
    events->MouseEvent.add(&owner, &BodyPartController::OnArrowClick);
}
}  // namespace

void BodyPartController::Awake() {
    listenArrow(_arrowLeft.get(), *this);
    listenArrow(_arrowRight.get(), *this);
    if (!_itemsTemplate) {
        return;
    }
    Visual::ObjectSequence& item = spawnItem({0, 0, 0});
    item.setRandomCurrentChildIndex();
    _tempLastItemSpawned = &item;
    // Remembers the random choice so the first click steps on from the variant shown.
    _itemIndex = static_cast<int>(item.CurrentChildIndex());
}

Visual::ObjectSequence& BodyPartController::spawnItem(engine::Vector3 localPosition) {
    auto& item = engine::Instantiate(*_itemsTemplate, &transform());
    item.transform().localPosition(localPosition);
    item.gameObject().SetActive(true);
    return item;
}

int BodyPartController::variantCount() const {
    return _itemsTemplate ? static_cast<int>(_itemsTemplate->children.size()) : 0;
}

void BodyPartController::OnArrowClick(engine::GameObject* arrow, Events::MouseEventType type) {
    if (type != Events::MouseEventType::CLICK || !_canClick || !arrow) {
        return;
    }
    engine::Transform& shape = arrow->transform();
    // Ends a scaling still under way, so two do not pull at the arrow at once. Of the two started
    // next, the second waits 0.1 for the first to finish.
    engine::Tweens::Kill(&shape);
    engine::Tweens::Scale(shape, 1.1f, 0.1f);
    engine::Tweens::Scale(shape, 1.0f, 0.1f).SetDelay(0.1f);
    SetItem(arrow == _arrowRight.get() ? 1 : -1);
    Click();
}

void BodyPartController::SetItem(int dir) {
    if (!_itemsTemplate || variantCount() == 0) {
        return;
    }
    _canClick = false;
    // With a local x of 0 and an _offset of 5, dir 1 gives -5: the new item starts at -5 and the
    // old one leaves to 5.
    float x = transform().localPosition().x + (dir > 0 ? -_offset : _offset);
    if (_tempLastItemSpawned) {
        engine::Tweens::LocalMove(_tempLastItemSpawned->transform(), {-x, 0, 0}, kOldItemSlide)
            .SetEase(engine::Ease::OutExpo);
    }
    _itemIndex += dir;
    // The index wraps: with 4 variants, left from 0 gives 3 and right from 3 gives 0.
    if (_itemIndex < 0) {
        _itemIndex = variantCount() - 1;
    } else if (_itemIndex >= variantCount()) {
        _itemIndex = 0;
    }
    Visual::ObjectSequence& item = spawnItem({x, 0, 0});
    item.setCurrentChildIndex(_itemIndex);
    _currentItemSpawned = &item;
    engine::Ref<Visual::ObjectSequence> arriving = &item;
    engine::Tweens::LocalMove(item.transform(), {0, 0, 0}, kNewItemSlide)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([this, arriving] {
            if (_tempLastItemSpawned) {
                engine::Destroy(&_tempLastItemSpawned->gameObject());
            }
            _tempLastItemSpawned = arriving;
            _canClick = true;
        });
}

void BodyPartController::HideButtons(float delay) {
    for (engine::GameObject* arrow : {_arrowLeft.get(), _arrowRight.get()}) {
        if (!arrow) {
            continue;
        }
        // Held as a Ref because the tween ends later, when the arrow may already be gone.
        engine::Ref<engine::GameObject> hidden = arrow;
        engine::Tweens::Kill(&arrow->transform());
        engine::Tweens::Scale(arrow->transform(), 0.0f, kArrowTime)
            .SetEase(engine::Ease::InOutBack)
            .SetDelay(delay)
            .OnComplete([hidden] {
                if (hidden) {
                    hidden->SetActive(false);
                }
            });
    }
}

void BodyPartController::ShowButtons(float delay) {
    for (engine::GameObject* arrow : {_arrowLeft.get(), _arrowRight.get()}) {
        if (!arrow) {
            continue;
        }
        // A hide still under way must not switch the arrow off after it has grown back.
        engine::Tweens::Kill(&arrow->transform());
        arrow->SetActive(true);
        // Starts from zero so the arrow grows in fully even if a hide was cut short.
        arrow->transform().localScale({0, 0, 0});
        engine::Tweens::Scale(arrow->transform(), 1.0f, kArrowTime)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(delay);
    }
}

}  // namespace NuvUtils::Games
