#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/gameutil/Blinker.h"
#include "src/gameutil/MathKeyType.h"
#include "src/gameutil/MathKeyboard.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::GameUtil {

// The answer field of an arithmetic game: digits typed on a MathKeyboard fill a row of digit
// displays from the left, delete empties them from the right, a blinking caret marks the
// position typed next, and Value() reads the number back.
class MathNumberTyper : public engine::Component {
  public:
    MathNumberTyper() = default;
    MathNumberTyper(const MathNumberTyper&) = default;

    // The keypad it listens to (optional: keys may also be fed through OnMathKey).
    engine::Ref<MathKeyboard> keyboard;
    // Show a caret under the position typed next.
    bool useBlinkers = false;
    // One caret per digit position.
    std::vector<engine::Ref<Blinker>> carretBlinkers;
    // The digit displays, left to right; look k shows digit k.
    std::vector<engine::Ref<Visual::ObjectSequence>> digits;
    // The look that shows an empty position.
    int NoValueIndex = 10;
    // Input is accepted.
    bool canType = true;
    // The position the next digit goes to.
    int currentTypingIndex = 0;

    // The number shown: positions read from the right, empty positions at the right end
    // skipped, empty positions further left counting as 0. 0 when nothing is typed.
    int Value() const;
    // Empties every position and moves typing back to the first (the caret stays as it is).
    void Clear();

    // Handles one key of the keypad: digits and delete; other keys are ignored.
    void OnMathKey(MathKeyType keyType, int keyValue, engine::GameObject* key);

    void Start() override;
    void OnDestroy() override;

  protected:
    // The number as read after the last digit typed.
    int value = 0;

  private:
    // Marks the position typed next with the only blinking caret.
    void showCarret();
    // Puts a look on the digit display at `index`, when there is one.
    void showOn(int index, int look);

    engine::ListenerToken keyboardToken = 0;
    engine::Ref<MathKeyboard> subscribedTo;
};

}  // namespace NuvUtils::GameUtil
