/*
 * Fills a row of digit displays from key events and reads the number back from the looks they
 * show. Start subscribes OnMathKey to the keypad; a digit or delete changes a display through
 * showOn, then showCarret moves the caret. The shared state is currentTypingIndex, which after
 * typing is one past the last digit and equals the row length when the row is full.
 */
#include "src/gameutil/MathNumberTyper.h"

#include <cstdint>

#include "engine/core/Debug.h"

namespace NuvUtils::GameUtil {

int MathNumberTyper::Value() const {
    int64_t total = 0;
    int64_t weight = 0;  // 0 until the rightmost filled position is reached
    // For the row 4, 2, empty, the empty end is skipped, 2 counts with weight 1 and 4 with weight
    // 10, giving 42. For 4, empty, 2 the gap takes up the tens place, giving 402.
    for (size_t i = digits.size(); i-- > 0;) {
        const Visual::ObjectSequence* digit = digits[i].get();
        const bool empty =
            !digit || static_cast<int64_t>(digit->CurrentChildIndex()) == NoValueIndex;
        if (weight == 0) {
            if (empty) {
                continue;
            }
            weight = 1;
        }
        if (!empty) {
            total += static_cast<int64_t>(digit->CurrentChildIndex()) * weight;
        }
        weight *= 10;
    }
    return static_cast<int>(total);
}

void MathNumberTyper::Clear() {
    for (size_t i = 0; i < digits.size(); ++i) {
        showOn(static_cast<int>(i), NoValueIndex);
    }
    currentTypingIndex = 0;
}

void MathNumberTyper::OnMathKey(MathKeyType keyType, int keyValue, engine::GameObject*) {
    if (!canType) {
        return;
    }
    const int count = static_cast<int>(digits.size());
    switch (keyType) {
        case MathKeyType::DELETE:
            // The index stands one past the last digit, so it steps back before emptying: after
            // typing two digits it goes from 2 to 1 and clears position 1. At 0 it stays and the
            // first position is cleared.
            if (currentTypingIndex > 0) {
                --currentTypingIndex;
            }
            showOn(currentTypingIndex, NoValueIndex);
            showCarret();
            break;
        case MathKeyType::NUMBER:
            // A digit typed into a full row is dropped.
            if (currentTypingIndex >= 0 && currentTypingIndex < count) {
                showOn(currentTypingIndex, keyValue);
                // Must follow showOn, since Value() reads the displays rather than a stored
                // number.
                value = Value();
                ++currentTypingIndex;
            }
            showCarret();
            break;
        default:
            break;
    }
}

void MathNumberTyper::Start() {
    if (MathKeyboard* pad = keyboard.get()) {
        if (pad->DivideKey || pad->AddKey || pad->SubKey || pad->MultiplyKey) {
            engine::Debug::LogWarning(
                "MathNumberTyper only supports numbers and delete, but the assigned keyboard has "
                "other keys, those will be ignored!");
        }
        if (useBlinkers && carretBlinkers.size() != digits.size()) {
            engine::Debug::LogError("The number of digits and blinkers must mach!");
        }
        keyboardToken = pad->MathKeyPressed.add(
            this, [this](MathKeyType type, int keyValue, engine::GameObject* key) {
                OnMathKey(type, keyValue, key);
            });
        // The token belongs to this keypad's event, so the keypad is kept apart from the public
        // keyboard field, which may be reassigned before OnDestroy.
        subscribedTo = pad;
    }
    showCarret();
}

void MathNumberTyper::OnDestroy() {
    if (MathKeyboard* pad = subscribedTo.get()) {
        pad->MathKeyPressed.remove(keyboardToken);
    }
    subscribedTo = {};
}

void MathNumberTyper::showCarret() {
    if (!useBlinkers) {
        return;
    }
    // Turning off the whole list first leaves at most one caret blinking, and none once the row is
    // full.
    for (const auto& caret : carretBlinkers) {
        if (caret) {
            caret->blink = false;
        }
    }
    // A caret list shorter than the digit row (reported at start) leaves the rest unmarked.
    if (currentTypingIndex >= 0 && currentTypingIndex < static_cast<int>(digits.size()) &&
        currentTypingIndex < static_cast<int>(carretBlinkers.size())) {
        if (Blinker* caret = carretBlinkers[static_cast<size_t>(currentTypingIndex)].get()) {
            caret->blink = true;
        }
    }
}

void MathNumberTyper::showOn(int index, int look) {
    // Typing positions outside the row (no digits, or an index set from outside) show nothing.
    if (index < 0 || index >= static_cast<int>(digits.size())) {
        return;
    }
    if (Visual::ObjectSequence* digit = digits[static_cast<size_t>(index)].get()) {
        digit->setCurrentChildIndex(look);
    }
}

}  // namespace NuvUtils::GameUtil
