#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Visual {

// Sits on a UI text with best fit and keeps the font size the text really uses, so that
// other texts can be made to match it.
class ActualFontSize : public engine::Component {
public:
    // The size the text is drawn at after best fit (0 until the first frame).
    float FontSize = 0;

    void Update() override;
};

}  // namespace NuvUtils::Visual
