/*
 * Turns clicks on the key objects into MathKeyPressed events. Start walks the operation keys and
 * then the digit keys, and listenTo gives each one present a listener that already holds its type
 * and digit, so a click needs no lookup.
 */
#include "src/gameutil/MathKeyboard.h"

#include <array>

#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::GameUtil {

namespace {
// The operation key types in the order of the special-key list.
constexpr std::array<MathKeyType, 6> kSpecialTypes{MathKeyType::DELETE,   MathKeyType::ADD,
                                                   MathKeyType::SUBTRACT, MathKeyType::MULTIPLY,
                                                   MathKeyType::DIVIDE,   MathKeyType::EQUAL};
}  // namespace

void MathKeyboard::Start() {
    // The order must match kSpecialTypes, because the loop pairs the two lists by index: SubKey at
    // 2 gets SUBTRACT.
    specialKeys = {DeleteKey, AddKey, SubKey, MultiplyKey, DivideKey, EqualKey};
    for (size_t i = 0; i < specialKeys.size(); ++i) {
        if (engine::GameObject* key = specialKeys[i].get()) {
            listenTo(*key, kSpecialTypes[i], -1);
        }
    }
    // An empty entry still uses up its index, so the keys after it keep their digits.
    for (size_t digit = 0; digit < numberKeys.size(); ++digit) {
        if (engine::GameObject* key = numberKeys[digit].get()) {
            listenTo(*key, MathKeyType::NUMBER, static_cast<int>(digit));
        }
    }
}

void MathKeyboard::listenTo(engine::GameObject& key, MathKeyType type, int value) {
    auto* events = key.GetComponent<Events::MouseEventSystem>();
    if (!events) {
        events = &key.AddComponent<Events::MouseEventSystem>();
    }
    // Bound to this keypad, so a keypad destroyed before its keys is no longer called.
    events->MouseEvent.add(
        this, [this, type, value](engine::GameObject* target, Events::MouseEventType eventType) {
            // Other pointer events reach this listener too and are dropped here.
            if (eventType == Events::MouseEventType::CLICK) {
                MathKeyPressed.invoke(type, value, target);
            }
        });
}

}  // namespace NuvUtils::GameUtil
