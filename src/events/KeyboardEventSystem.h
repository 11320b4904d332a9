#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

namespace NuvUtils::Events {

// Kind of a key event.
enum class KeyboardEventType { UP = 0, DOWN = 1, PRESSED = 2 };

// Watches a chosen set of keys once per frame and raises one event per key transition and per
// held frame. A physical key can act for a monitored key through a key map.
class KeyboardEventSystem : public engine::Component {
public:
    using KeyCode = engine::KeyCode;

    // Whether each monitored key is down.
    std::map<KeyCode, bool> _isPressed;
    // Key map: monitored (mapped) key -> the physical key that acts for it, in order of addition.
    std::vector<std::pair<KeyCode, KeyCode>> map;
    // The monitored keys, in order of addition, without repeats.
    std::vector<KeyCode> keysToCheck;
    // (event type, key) for every transition and held frame.
    engine::Event<KeyboardEventType, KeyCode> KeyBoardEvent;

    // The singleton; made on the object "KEYBOARD_EVENT_SYSTEM" when there is none.
    static KeyboardEventSystem* getInstance();
    // Destroys the singleton's object at once, when there is one.
    static void reset();

    void addKey(KeyCode keyCode);
    void addKey(const std::vector<KeyCode>& keyCodes);
    void addAllKeys();
    void removeKey(KeyCode keyCode);
    // Makes the physical key `originalKey` act for the monitored key `mappedKey`.
    void addMap(KeyCode originalKey, KeyCode mappedKey);
    void removeMap(KeyCode mappedKey);
    bool isPressed(KeyCode keyCode);
    // Simulated input: raise an event without touching the key state.
    void dispatchKeyUp(KeyCode keyCode);
    void dispatchKeyDown(KeyCode keyCode);
    void dispatchPressed(KeyCode keyCode);

    void Update() override;
    void OnDestroy() override;

private:
    bool isMonitored(KeyCode key) const;
    // One key's transitions this frame, read from `source`, reported and stored for `reported`.
    void check(KeyCode source, KeyCode reported);
};

}  // namespace NuvUtils::Events
