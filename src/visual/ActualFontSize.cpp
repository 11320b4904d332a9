/*
 * Refreshes FontSize from the text's best-fit size on each Update; without a text the last value
 * stays.
 */
#include "src/visual/ActualFontSize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace NuvUtils::Visual {

void ActualFontSize::Update() {
    if (auto* text = GetComponent<engine::ui::Text>()) {
        FontSize = static_cast<float>(text->bestFitSize());
    }
}

}  // namespace NuvUtils::Visual
