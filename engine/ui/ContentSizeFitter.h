#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Which size a ContentSizeFitter gives its element along an axis.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own element to what the element's content asks for (the minimum or preferred
// size its components report, for example a layout group's or a text's), keeping the
// anchors. Heights follow widths: a wrapped text grows as tall as its lines at its width.
class ContentSizeFitter : public Component {
  public:
    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit along one axis (the layout pass calls it, widths first).
    void setLayoutAlongAxis(int axis);
};

}  // namespace engine::ui
