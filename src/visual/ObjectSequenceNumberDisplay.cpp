/*
 * Splits a number into decimal digits and gives each to the ObjectSequence at its position.
 * setNumber pads the digits to the number of positions, selects the looks and hides leading zeros.
 * Update passes on a currentNumber that was written directly.
 */
#include "src/visual/ObjectSequenceNumberDisplay.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace NuvUtils::Visual {

void ObjectSequenceNumberDisplay::setNumber(int number) {
    // After a direct write currentNumber already equals number; only oldCurrentNumber tells that
    // it has not been drawn.
    if (number == currentNumber && number == oldCurrentNumber) {
        return;
    }
    if (number < 0) {
        engine::Debug::LogWarning(
            "Cannot display " + std::to_string(number) + ". Value must be positive.", this);
        return;
    }
    std::string digits = std::to_string(number);
    if (digits.size() > numbers.size()) {
        engine::Debug::LogWarning(
            "Cannot display " + std::to_string(number) +
                ". Maximum amount of digits is: " + std::to_string(numbers.size()),
            this);
        return;
    }
    // With four sequences 42 becomes "0042", so digits[i] belongs to numbers[i].
    digits.insert(0, numbers.size() - digits.size(), '0');

    for (const auto& sequence : numbers) {
        // Positions hidden for an earlier, shorter number must come back before the looks are set.
        if (sequence) {
            sequence->gameObject().SetActive(true);
        }
    }
    bool leading = true;
    bool allHidden = true;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int digit = digits[i] - '0';
        // Stays true up to the first digit other than 0: in "0305" the first zero is hidden and
        // the later one stays.
        leading = leading && digit == 0;
        ObjectSequence* sequence = numbers[i].get();
        if (!sequence) {
            continue;
        }
        sequence->setCurrentChildIndex(digit - spritesStartFrom);
        if (leading && AutoHideZero) {
            sequence->gameObject().SetActive(false);
        } else {
            allHidden = false;
        }
    }
    // For 0 every digit counts as leading, so the last position is switched on again to leave
    // something visible.
    if (allHidden && !numbers.empty() && numbers.back()) {
        numbers.back()->setCurrentChildIndex(0);
        numbers.back()->gameObject().SetActive(true);
    }
    currentNumber = number;
    oldCurrentNumber = number;
}

void ObjectSequenceNumberDisplay::Update() {
    if (numbers.empty() || (currentNumber == oldCurrentNumber && !reDraw)) {
        return;
    }
    setNumber(currentNumber);
    reDraw = false;
}

}  // namespace NuvUtils::Visual
