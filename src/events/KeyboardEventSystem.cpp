/*
 * Polls the monitored keys in each Update, turns the engine's input state into events and keeps a
 * down flag per key. A map is accepted only when its mapped key is already monitored; from then on
 * the physical key's input is reported under the mapped key. The dispatch methods raise the same
 * events but leave the flags alone. One instance is kept in a static slot, which getInstance fills
 * and both reset and OnDestroy empty.
 */
#include "src/events/KeyboardEventSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "src/common/Errors.h"

namespace NuvUtils::Events {
namespace {
struct Slot {
    engine::Ref<KeyboardEventSystem> instance;
};
engine::Ref<KeyboardEventSystem>& instance() { return engine::StaticSlot<Slot>::get().instance; }
}  // namespace

KeyboardEventSystem* KeyboardEventSystem::getInstance() {
    auto& ref = instance();
    if (!ref) {
        auto& go = engine::GameObject::Create("KEYBOARD_EVENT_SYSTEM");
        ref = engine::Ref<KeyboardEventSystem>(&go.AddComponent<KeyboardEventSystem>());
    }
    return ref.get();
}

void KeyboardEventSystem::reset() {
    if (auto* system = instance().get()) {
        engine::DestroyImmediate(&system->gameObject());
    }
    instance() = nullptr;
}

bool KeyboardEventSystem::isMonitored(KeyCode key) const {
    return std::find(keysToCheck.begin(), keysToCheck.end(), key) != keysToCheck.end();
}

void KeyboardEventSystem::addKey(KeyCode keyCode) {
    // Adding a key again changes nothing, so a key that is being held keeps its true flag.
    if (isMonitored(keyCode)) {
        return;
    }
    keysToCheck.push_back(keyCode);
    _isPressed[keyCode] = false;
}

void KeyboardEventSystem::addKey(const std::vector<KeyCode>& keyCodes) {
    for (KeyCode k : keyCodes) {
        addKey(k);
    }
}

void KeyboardEventSystem::addAllKeys() {
    // Starts just past None and stops before Count, so neither marker becomes a monitored key.
    for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k) {
        addKey(static_cast<KeyCode>(k));
    }
}

void KeyboardEventSystem::removeKey(KeyCode keyCode) {
    std::erase(keysToCheck, keyCode);
    _isPressed.erase(keyCode);
}

void KeyboardEventSystem::addMap(KeyCode originalKey, KeyCode mappedKey) {
    if (isMonitored(originalKey)) {
        engine::Debug::LogWarning("Mapping unsuccessfull, original key is akready monitored.");
    }
    if (!isMonitored(mappedKey)) {
        engine::Debug::LogWarning("Mapping unsuccessfull, mapped key is not monitored");
        return;
    }
    // A mapped key takes one physical key: with A mapped to Space, a second map to Space throws,
    // while A may still act for another mapped key.
    for (const auto& [mapped, original] : map) {
        if (mapped == mappedKey) {
            throw ArgumentError("A key map for " + engine::KeyCodeName(mappedKey) +
                                    " exists already.",
                                "mappedKey");
        }
    }
    map.push_back({mappedKey, originalKey});
}

void KeyboardEventSystem::removeMap(KeyCode mappedKey) {
    std::erase_if(map, [mappedKey](const auto& entry) { return entry.first == mappedKey; });
}

bool KeyboardEventSystem::isPressed(KeyCode keyCode) {
    // Maps are searched first: with A mapped to Space, asking for A returns Space's flag, and A
    // needs no monitoring of its own. If one physical key has several maps, the earliest added
    // answers.
    for (const auto& [mapped, original] : map) {
        if (original == keyCode) {
            return _isPressed[mapped];
        }
    }
    if (isMonitored(keyCode)) {
        return _isPressed[keyCode];
    }
    engine::Debug::LogWarning("You are trying to check that status of:" +
                              engine::KeyCodeName(keyCode) + " but this key is not being monitored!");
    return false;
}

void KeyboardEventSystem::dispatchKeyUp(KeyCode keyCode) {
    KeyBoardEvent.invoke(KeyboardEventType::UP, keyCode);
}
void KeyboardEventSystem::dispatchKeyDown(KeyCode keyCode) {
    KeyBoardEvent.invoke(KeyboardEventType::DOWN, keyCode);
}
void KeyboardEventSystem::dispatchPressed(KeyCode keyCode) {
    KeyBoardEvent.invoke(KeyboardEventType::PRESSED, keyCode);
}

void KeyboardEventSystem::check(KeyCode source, KeyCode reported) {
    if (engine::Input::GetKeyDown(source)) {
        _isPressed[reported] = true;
        KeyBoardEvent.invoke(KeyboardEventType::DOWN, reported);
    }
    if (engine::Input::GetKeyUp(source)) {
        _isPressed[reported] = false;
        KeyBoardEvent.invoke(KeyboardEventType::UP, reported);
    }
    // Tested apart from the transitions, so a single call can raise DOWN and then PRESSED.
    if (engine::Input::GetKey(source)) {
        KeyBoardEvent.invoke(KeyboardEventType::PRESSED, reported);
    }
}

void KeyboardEventSystem::Update() {
    // Copies: listeners may add or remove keys while events are raised.
    auto keys = keysToCheck;
    for (KeyCode key : keys) {
        check(key, key);
    }
    auto maps = map;
    // Runs after the direct keys, so when both the mapped key and its physical key change in one
    // frame, the map writes the shared flag last.
    for (const auto& [mapped, original] : maps) {
        check(original, mapped);
    }
}

void KeyboardEventSystem::OnDestroy() {
    KeyBoardEvent.clear();
    // Only the registered instance empties the slot; destroying another one leaves the singleton
    // in place.
    if (instance().get() == this) {
        instance() = nullptr;
    }
}

}  // namespace NuvUtils::Events
