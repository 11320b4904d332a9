#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Visual {

// A number shown with one ObjectSequence per digit position, whose looks are the digit
// pictures. Writing `currentNumber` directly updates the display in the next frame.
class ObjectSequenceNumberDisplay : public engine::Component {
  public:
    // Hide leading zeros.
    bool AutoHideZero = true;
    // One sequence per digit position, most significant first.
    std::vector<engine::Ref<ObjectSequence>> numbers;
    // The digit shown by look 0 of each sequence (look index = digit - spritesStartFrom).
    int spritesStartFrom = 0;
    // The number to show.
    int currentNumber = 0;
    // Draw in the next frame even if the number did not change.
    bool reDraw = true;
    // The number drawn last.
    int oldCurrentNumber = 0;

    // Shows `number`; a negative number, or one with more digits than there are sequences, is
    // refused with a warning and the display stays as it was.
    virtual void setNumber(int number);

    void Update() override;
};

}  // namespace NuvUtils::Visual
