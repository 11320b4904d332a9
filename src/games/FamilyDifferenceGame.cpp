/*
 * Shows two pictures of one family and turns the colliders under the right one into the
 * differences to find. Start checks the content and sets up the fade, and PutQ places a pair of
 * pictures before it collects their differences. Touches then arrive in two ways:
 * OnDiffTargetClick handles a hit, Update a miss. A found difference is recorded by deactivating
 * its object, and when none is left EffectDone moves on to the next family through the fade.
 */
#include "src/games/FamilyDifferenceGame.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace NuvUtils::Games {

namespace {
// Finds the colliders below one family's child; an index out of range, a negative one included, or
// an unset child gives an empty list.
std::vector<engine::Collider2D*> differencesOf(const Visual::ObjectSequence& picture, int family) {
    auto index = static_cast<size_t>(family);
    if (index >= picture.children.size() || !picture.children[index]) {
        return {};
    }
    return picture.children[index]->GetComponentsInChildren<engine::Collider2D>(true);
}
}  // namespace

void FamilyDifferenceGame::Start() {
    registerSounds(_goodFXClip, _badFXClip);
    if (!hasEnoughContent()) {
        return;
    }
    // The fade takes PutQ and the opening of touches as callbacks; the first question, below,
    // comes without a fade.
    createFade(
        "foreground99", [this] { PutQ(); }, [this] { _canClick = true; });
    _fsScreen = fadeScreen;
    _familyRandom.emplace(_rightFamilyTemplate->children, false);
    PutQ();
}

bool FamilyDifferenceGame::hasEnoughContent() {
    if (!_leftFamilyTemplate || !_rightFamilyTemplate || !_starContainer || !_starTemplate) {
        failGame("The differences game needs both family pictures, a star container and a star");
        return false;
    }
    size_t families = _rightFamilyTemplate->children.size();
    // With _toAsk 3, three right and two left families fail, since a drawn index must exist in
    // both pictures.
    if (static_cast<int>(families) < _toAsk || _leftFamilyTemplate->children.size() < families) {
        failGame("The differences game needs " + std::to_string(_toAsk) +
                 " families in both pictures and has " + std::to_string(families) + " and " +
                 std::to_string(_leftFamilyTemplate->children.size()));
        return false;
    }
    // All families are checked, not just _toAsk of them, because the draw may pick whichever it
    // likes.
    for (size_t family = 0; family < families; ++family) {
        if (differencesOf(*_rightFamilyTemplate, static_cast<int>(family)).empty()) {
            failGame("The differences game's family " + std::to_string(family) +
                     " has no differences");
            return false;
        }
    }
    return true;
}

void FamilyDifferenceGame::PutQ() {
    int family = _familyRandom->getRandom(false);
    placePictures(family);
    // Must follow placePictures, as the differences are taken from the new right instance.
    collectDifferences(family);
}

void FamilyDifferenceGame::placePictures(int family) {
    for (const auto& previous : {_leftFamilyInstance, _rightFamilyInstance}) {
        if (previous) {
            engine::Destroy(&previous->gameObject());
        }
    }
    // The game works on copies, so objects deactivated during a question leave the templates
    // unchanged.
    auto& left = engine::Instantiate(*_leftFamilyTemplate);
    auto& right = engine::Instantiate(*_rightFamilyTemplate);
    left.gameObject().SetActive(true);
    right.gameObject().SetActive(true);
    right.setCurrentChildIndex(family);
    left.setCurrentChildIndex(family);
    _leftFamilyInstance = &left;
    _rightFamilyInstance = &right;
}

void FamilyDifferenceGame::collectDifferences(int family) {
    _differenceTargets.clear();
    for (engine::Collider2D* difference : differencesOf(*_rightFamilyInstance, family)) {
        _differenceTargets.emplace_back(difference);
    }
    for (const auto& star : _stars) {
        if (star) {
            engine::Destroy(star.get());
        }
    }
    _stars.clear();
    engine::Debug::Log("Differences: " + std::to_string(_differenceTargets.size()));
    for (const auto& difference : _differenceTargets) {
        // everyDifferenceFound reads the active flag, so each difference has to start active,
        // whatever its state in the template.
        difference->gameObject().SetActive(true);
        difference->enabled(true);
        listenTouches(difference->gameObject(), &FamilyDifferenceGame::OnDiffTargetClick);
        engine::GameObject& star =
            engine::Instantiate(*_starTemplate, &_starContainer->transform());
        star.SetActive(true);
        _stars.emplace_back(&star);
    }
    _coloredStarIndex = 0;
}

void FamilyDifferenceGame::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !_canClick) {
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    engine::Vector3 point = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // The right picture is taken to lie at x > 0, so a miss is a touch there that meets no
    // collider; one at x = -2 costs nothing.
    if (point.x > 0 && !engine::Physics2D::OverlapPoint({point.x, point.y})) {
        TakeLife();
    }
}

void FamilyDifferenceGame::TakeLife() {
    if (loseLife(_lifeHud.get(), "GAME LOST!")) {
        playBadSound();
    }
}

// Colours the star at _coloredStarIndex but leaves the index to its caller; an index past the last
// star does nothing. The star may be a UI image or a sprite in the scene.
void FamilyDifferenceGame::colourNextStar() {
    if (_coloredStarIndex < 0 || _coloredStarIndex >= static_cast<int>(_stars.size())) {
        return;
    }
    engine::GameObject* star = _stars[static_cast<size_t>(_coloredStarIndex)].get();
    if (!star) {
        return;
    }
    if (auto* image = star->GetComponent<engine::ui::Image>()) {
        image->sprite = _starColored;
    } else if (auto* renderer = star->GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = _starColored;
    }
    playSuccessEffect(_starsFX, star->transform().position(), false, {});
}

// A difference whose collider has gone counts as found. An empty list would count as finished,
// which the check in Start rules out.
bool FamilyDifferenceGame::everyDifferenceFound() const {
    return std::none_of(
        _differenceTargets.begin(), _differenceTargets.end(),
        [](const auto& difference) { return difference && difference->gameObject().activeSelf(); });
}

void FamilyDifferenceGame::OnDiffTargetClick(engine::GameObject* difference,
                                             Events::MouseEventType type) {
    if (!countsAsClick(type) || !difference) {
        return;
    }
    // Has to come before everyDifferenceFound, or the last difference would still count as open.
    difference->SetActive(false);
    playGoodSound();
    colourNextStar();
    ++_coloredStarIndex;
    engine::Vector3 at = difference->transform().position();
    if (everyDifferenceFound()) {
        // Closing touches also keeps Update from taking a life while the last effect plays.
        _canClick = false;
        playSuccessEffect(_starsFX, at, false, [this] { EffectDone(); });
        engine::Debug::Log("Match Done!");
        return;
    }
    playSuccessEffect(_starsFX, at, false, {});
}

void FamilyDifferenceGame::EffectDone() {
    if (nextQuestion(_asked, _toAsk, "GAME DONE!")) {
        fadeBetweenQuestions();
    }
}

}  // namespace NuvUtils::Games
