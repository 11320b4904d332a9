/*
 * Runs a quiz in which an object of some category appears and the child clicks the matching room
 * among four. PutQ shows the object and deals the rooms, and clicks are accepted once the last
 * room has finished turning. A right click leaves only the chosen room, plays the effect and,
 * through EffectDone, may start a fade whose callbacks clear the old question and call PutQ again.
 * _rooms and _originalRoomPositions are parallel lists, and roomIndex gives the index into both.
 */
#include "src/games/ChooseTheRightRoom.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/events/MouseEventProccessor.h"

namespace NuvUtils::Games {

namespace {
constexpr float kRoomStep = 0.5f;
constexpr float kHoverShift = 0.5f;
constexpr float kHoverTime = 0.25f;

// +amount or -amount, by a uniform draw.
float eitherWay(float amount) {
    return engine::Random::value() <= 0.5f ? amount : -amount;
}
}  // namespace

void ChooseTheRightRoom::Start() {
    registerSounds(_goodFXClip, _badFXClip);
    if (!_roomTemplate || !_imageTemplate || _roomPositions.size() < ROOMS ||
        _roomTemplate->children.size() < ROOMS || _imageTemplate->children.size() < ROOMS) {
        failGame("The rooms game needs four room places, four room kinds and four categories");
        return;
    }
    _imageRandomnes.emplace(_imageTemplate->children, false);
    // Adds one randomizer per category in child order, so that showImage can index the list by
    // currentCategory.
    for (const auto& category : _imageTemplate->children) {
        auto* objects = category ? category->GetComponent<Visual::ObjectSequence>() : nullptr;
        if (!objects || objects->children.empty()) {
            failGame("Every category of the rooms game needs objects");
            return;
        }
        _imageChildRandomnes.emplace_back(objects->children, true);
    }
    _roomRandom.emplace(0, static_cast<int>(_roomTemplate->children.size()) - 1, false);
    createFade(
        "foreground99", [this] { clearQuestion(); }, [this] { PutQ(); });
    _fsScreen = fadeScreen;
    Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    _canClick = false;
    PutQ();
}

void ChooseTheRightRoom::PutQ() {
    showImage();
    buildRooms();
}

void ChooseTheRightRoom::showImage() {
    if (_currentImage) {
        engine::Destroy(&_currentImage->gameObject());
    }
    currentCategory = _imageRandomnes->getRandom(false);
    auto& image = engine::Instantiate(*_imageTemplate);
    image.gameObject().SetActive(true);
    image.setCurrentChildIndex(currentCategory);
    if (engine::GameObject* category = image.CurrentChild()) {
        if (auto* objects = category->GetComponent<Visual::ObjectSequence>()) {
            objects->setCurrentChildIndex(
                _imageChildRandomnes[static_cast<size_t>(currentCategory)].getRandom(false));
        }
    }
    // The image starts transparent and fades in between 1 and 1.5 seconds, while the rooms are
    // still being dealt.
    setAlpha(image.gameObject(), 0);
    for (auto* renderer :
         image.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::RenderTweens::Fade(*renderer, 1, 0.5f).SetDelay(1);
    }
    _currentImage = &image;
}

void ChooseTheRightRoom::buildRooms() {
    // Shuffles the places by sorting on random keys; comparing only the key means positions need
    // no order of their own. If there are more than four places, the first four after sorting are
    // used.
    std::vector<std::pair<float, engine::Vector3>> keyed;
    for (const auto& place : _roomPositions) {
        keyed.emplace_back(engine::Random::value(), place->position());
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Room kinds start afresh for each question, unlike the categories, which are used up across
    // questions.
    _roomRandom->randomRule->Reset();
    _rooms.clear();
    _originalRoomPositions.clear();
    for (size_t i = 0; i < ROOMS; ++i) {
        engine::Vector3 at = keyed[i].second;
        auto& room = engine::Instantiate(*_roomTemplate);
        room.gameObject().SetActive(true);
        room.transform().position(at);
        room.transform().eulerAngles({0, 0, eitherWay(20)});
        room.setCurrentChildIndex(_roomRandom->getRandom(false));
        // Rooms start 0.5 seconds apart, with delays of 0, 0.5, 1 and 1.5, so the last one settles
        // at 2 seconds.
        float delay = static_cast<float>(i) * kRoomStep;
        room.transform().localScale({0, 0, 0});
        engine::Tweens::Scale(room.transform(), 1, kRoomStep).SetDelay(delay);
        engine::Tweens::LocalRotateZ(room.transform(), 0, kRoomStep)
            .SetDelay(delay)
            .OnComplete([this, last = i + 1 == ROOMS] {
                // True for the fourth room alone, so input opens after the earlier rooms have
                // settled too.
                if (last) {
                    _canClick = true;
                }
            });
        listenSequenceTouches(room.gameObject(), &ChooseTheRightRoom::OnRoomClick);
        _rooms.emplace_back(&room);
        _originalRoomPositions.push_back(at);
    }
}

// Returns _rooms.size() for a room that is not in the list. OnRoomClick filters that out before
// hover uses the result as an index.
size_t ChooseTheRightRoom::roomIndex(const Visual::ObjectSequence* room) const {
    for (size_t i = 0; i < _rooms.size(); ++i) {
        if (_rooms[i].get() == room) {
            return i;
        }
    }
    return _rooms.size();
}

void ChooseTheRightRoom::OnRoomClick(Visual::ObjectSequence* room, Events::MouseEventType type) {
    if (!room || roomIndex(room) == _rooms.size()) {
        return;
    }
    if (countsAsClick(type)) {
        // Child indices link the two templates: room kind 2 is right for category 2, so both must
        // list their children in the same order.
        if (static_cast<int>(room->CurrentChildIndex()) == currentCategory) {
            _canClick = false;
            engine::Debug::Log("GOOD!");
            playGoodSound();
            // The room's present position, which may include a hover shift, so object and effect
            // land where the room is seen.
            engine::Vector3 at = room->transform().position();
            engine::Tweens::Move(_currentImage->transform(), at, 0.5f);
            playSuccessEffect(_starsFX, at, false, [this] { EffectDone(); });
            for (const auto& other : _rooms) {
                if (other && other.get() != room) {
                    // Tweens on the other rooms, such as a hover move, have to end before their
                    // transforms are destroyed.
                    engine::Tweens::Kill(&other->transform());
                    engine::Destroy(&other->gameObject());
                }
            }
            return;
        }
        if (!loseLife(_lifeHud.get(), "GAME LOST!")) {
            return;
        }
        wrongRoom(*room);
        return;
    }
    hover(*room, type);
}

void ChooseTheRightRoom::wrongRoom(Visual::ObjectSequence& room) {
    if (engine::GameObject* shown = room.CurrentChild()) {
        if (auto* renderer = shown->GetComponent<engine::SpriteRenderer>()) {
            renderer->sharedMaterial(_grayScaleMaterial);
        }
    }
    engine::Tweens::Scale(room.transform(), 0.75f, 0.5f);
    engine::Tweens::LocalRotateZ(room.transform(), eitherWay(10), 0.5f);
    playBadSound();
    // This room no longer reacts, to touches or to hover.
    if (auto* events = room.GetComponent<Events::SequenceMouseEvent>()) {
        events->MouseEvent.remove(this, &ChooseTheRightRoom::OnRoomClick);
    }
}

void ChooseTheRightRoom::hover(Visual::ObjectSequence& room, Events::MouseEventType type) {
    if (!_canClick) {
        return;
    }
    engine::Vector3 home = _originalRoomPositions[roomIndex(&room)];
    if (type == Events::MouseEventType::ENTER) {
        // Starts from home, so entering again during the return move does not begin from a
        // half-shifted place. The shift is 0.5 towards x = 0: -3 goes to -2.5, and 3 to 2.5.
        room.transform().position(home);
        float towardsMiddle = home.x < 0 ? home.x + kHoverShift : home.x - kHoverShift;
        engine::Tweens::Move(room.transform(), {towardsMiddle, home.y, home.z}, kHoverTime);
    } else if (type == Events::MouseEventType::EXIT) {
        // Only x is sent home; y and z keep their present values.
        engine::Vector3 now = room.transform().position();
        engine::Tweens::Move(room.transform(), {home.x, now.y, now.z}, kHoverTime);
    }
}

void ChooseTheRightRoom::EffectDone() {
    if (nextQuestion(_asked, _toAsk, "END GAME GOOD!")) {
        fadeBetweenQuestions();
    }
}

void ChooseTheRightRoom::clearQuestion() {
    if (_currentImage) {
        engine::Destroy(&_currentImage->gameObject());
        // Emptied so that showImage, which runs for the next question, finds no old image to
        // destroy.
        _currentImage = {};
    }
    for (const auto& room : _rooms) {
        if (room) {
            engine::Destroy(&room->gameObject());
        }
    }
    _rooms.clear();
    // Categories come back only when all have been drawn, so none repeats within a round.
    if (!_imageRandomnes->randomRule->hasNumbersLeft()) {
        _imageRandomnes->randomRule->Reset();
    }
}

}  // namespace NuvUtils::Games
