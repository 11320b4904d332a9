/*
 * Asks which item belongs to a craftsman: PutQ draws the jobs, spawns four items and lets the
 * craftsman slide in, and OnItemClick compares the touched item's child index with currentJob. A
 * right touch runs answeredRight, whose move and effect lead to EffectDone and then to the next
 * PutQ or the end. Items and craftsmen are matched by child index, so both sequences need the same
 * job order.
 */
#include "src/games/CraftsmenGame.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/games/CraftsmenObject.h"

namespace NuvUtils::Games {

namespace {
constexpr int kOffered = 4;
// Items start at x = 13 and the craftsman at x = -12, on opposite sides of the origin.
constexpr float kItemsEnterX = 13;
constexpr float kCraftsmanEnterX = -12;
}  // namespace

void CraftsmenGame::Start() {
    registerSounds(_goodFXClip, _badFXClip);
    // Four different items need four jobs and four places, and each job needs a craftsman at the
    // same index; places beyond the fourth stay unused.
    if (!_craftsmenItem || !_craftsmen || _spawnPositions.size() < kOffered ||
        _craftsmenItem->children.size() < kOffered ||
        _craftsmen->children.size() < _craftsmenItem->children.size()) {
        failGame(
            "The craftsmen game needs four item places and at least four jobs, each with "
            "its craftsman");
        return;
    }
    // Must be read before PutQ, which moves the craftsman to his starting point.
    craftsmanPlace_ = _craftsmen->transform().position();
    _jobRandom.emplace(_craftsmenItem->children, false);
    PutQ();
}

// Sets currentJob as a side effect and returns it among three other jobs in mixed order.
std::vector<int> CraftsmenGame::drawJobs() {
    // With four jobs and five questions the pool is empty after the fourth draw; refilling it lets
    // a job come back.
    if (!_jobRandom->randomRule->hasNumbersLeft()) {
        _jobRandom->randomRule->Reset();
    }
    currentJob = _jobRandom->getRandom(false);
    GameUtil::Randomizer others(_craftsmenItem->children, false);
    // Blocking the right job keeps it from being offered twice, so just one item is correct.
    others.randomRule->addBlock(currentJob);
    std::vector<int> jobs{currentJob};
    for (int i = 1; i < kOffered; ++i) {
        jobs.push_back(others.getRandom(false));
    }
    // The right job was put first; the swaps let it land in any slot.
    for (size_t i = 0; i < jobs.size(); ++i) {
        size_t other = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(jobs.size())));
        std::swap(jobs[i], jobs[other]);
    }
    return jobs;
}

void CraftsmenGame::PutQ() {
    std::vector<int> jobs = drawJobs();
    for (const auto& item : _spawnedItems) {
        if (item) {
            engine::Destroy(&item->gameObject());
        }
    }
    _spawnedItems.clear();
    for (size_t slot = 0; slot < kOffered; ++slot) {
        spawnItem(slot, jobs[slot]);
    }
    _craftsmen->setCurrentChildIndex(currentJob);
    engine::Transform& craftsman = _craftsmen->transform();
    craftsman.position({kCraftsmanEnterX, craftsmanPlace_.y, craftsmanPlace_.z});
    engine::Tweens::Move(craftsman, craftsmanPlace_, 1).SetEase(engine::Ease::OutExpo);
    // A craftsman seen before was faded out when he left.
    if (engine::GameObject* shown = _craftsmen->CurrentChild()) {
        setAlpha(*shown, 1);
    }
    _clickedTargets.clear();
}

void CraftsmenGame::spawnItem(size_t slot, int job) {
    engine::Transform& place = *_spawnPositions[slot];
    engine::Vector3 target = place.position();
    auto& item = engine::Instantiate(*_craftsmenItem);
    item.gameObject().SetActive(true);
    item.setCurrentChildIndex(job);
    if (engine::GameObject* jobLooks = item.CurrentChild()) {
        // An item has two levels: the child for the job and, inside it, a sequence of looks. The
        // listener sits on the chosen look, so itemOf has to climb from there to the item.
        if (auto* variants = jobLooks->GetComponent<Visual::ObjectSequence>()) {
            variants->setRandomCurrentChildIndex();
            if (engine::GameObject* variant = variants->CurrentChild()) {
                listenTouches(*variant, &CraftsmenGame::OnItemClick);
            }
        }
    }
    item.transform().position({kItemsEnterX, target.y, 0});
    // Each slot starts 0.01 seconds after the one before, so slot 3 waits 0.03.
    engine::Tweens::Move(item.transform(), target, 1)
        .SetEase(engine::Ease::OutExpo)
        .SetDelay(static_cast<float>(slot) * 0.01f);
    setAlpha(item.gameObject(), 1);
    _spawnedItems.emplace_back(&item);
}

// Climbs the parents from the touched object until one is a spawned item; gives null for a null
// target or an object outside the items.
Visual::ObjectSequence* CraftsmenGame::itemOf(engine::GameObject* target) const {
    for (engine::Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) {
        for (const auto& item : _spawnedItems) {
            if (item && &item->transform() == t) {
                return item.get();
            }
        }
    }
    return nullptr;
}

void CraftsmenGame::OnItemClick(engine::GameObject* target, Events::MouseEventType type) {
    Visual::ObjectSequence* item = itemOf(target);
    if (!countsAsClick(type) || !item) {
        return;
    }
    if (static_cast<int>(item->CurrentChildIndex()) == currentJob) {
        answeredRight(*target, *item);
        return;
    }
    // A wrong item touched again costs no second life during the same question.
    bool touchedBefore = std::any_of(_clickedTargets.begin(), _clickedTargets.end(),
                                     [target](const auto& t) { return t.get() == target; });
    if (touchedBefore) {
        return;
    }
    _canClick = false;
    _clickedTargets.emplace_back(target);
    // When loseLife returns false, the method leaves with touches closed; otherwise the coroutine
    // opens them on the next frame.
    if (!loseLife(_lifeHud.get())) {
        return;
    }
    playBadSound();
    engine::Debug::Log("BAD!");
    fadeAlpha(*target, 0, 0.5f);
    StartCoroutine(touchesNextFrame());
}

void CraftsmenGame::answeredRight(engine::GameObject& target, Visual::ObjectSequence& item) {
    engine::Debug::Log("GOOD!");
    _canClick = false;
    // Held as a Ref because the effect starts half a second later; if the object has gone by then,
    // the zero vector serves as its place.
    engine::Ref<engine::GameObject> touched = &target;
    engine::Vector3 centre =
        _tempCenterPosition ? _tempCenterPosition->position() : item.transform().position();
    engine::Tweens::Move(item.transform(), centre, 0.5f).OnComplete([this, touched] {
        playGoodSound();
        engine::Vector3 at = touched ? touched->transform().position() : engine::Vector3{};
        playSuccessEffect(_starsFX, at, true, [this] { EffectDone(); });
    });
    if (auto* colored = target.GetComponent<CraftsmenObject>()) {
        colored->SetColored();
    }
    // The other items fade out in the same 0.5 seconds that the chosen one takes to reach the
    // centre.
    for (const auto& other : _spawnedItems) {
        if (other && other.get() != &item) {
            fadeAlpha(other->gameObject(), 0, 0.5f);
        }
    }
    _lastClicked = &target;
}

engine::Routine CraftsmenGame::touchesNextFrame() {
    co_await engine::NextFrame{};
    _canClick = true;
}

void CraftsmenGame::EffectDone() {
    if (_lastClicked) {
        fadeAlpha(*_lastClicked, 0, 0.5f);
    }
    StartCoroutine(touchesNextFrame());
    if (engine::GameObject* shown = _craftsmen->CurrentChild()) {
        fadeAlpha(*shown, 0, 0.65f);
    }
    if (nextQuestion(asked, toAsk, "END GAME GOOD")) {
        PutQ();
    }
}

}  // namespace NuvUtils::Games
