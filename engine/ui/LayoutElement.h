#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

// Overrides the sizes an element reports to layout groups: each value that is not negative
// replaces what the element's other components say (-1, the default, leaves it to them).
// `ignoreLayout` takes the element out of its parent's layout group altogether.
class LayoutElement : public Component, public ILayoutElement {
  public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout = false;

    float minWidth() const override { return minWidth_; }
    void minWidth(float value) { minWidth_ = value; }
    float minHeight() const override { return minHeight_; }
    void minHeight(float value) { minHeight_ = value; }
    float preferredWidth() const override { return preferredWidth_; }
    void preferredWidth(float value) { preferredWidth_ = value; }
    float preferredHeight() const override { return preferredHeight_; }
    void preferredHeight(float value) { preferredHeight_ = value; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void flexibleWidth(float value) { flexibleWidth_ = value; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void flexibleHeight(float value) { flexibleHeight_ = value; }
    int layoutPriority() const override { return 1; }

  private:
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

}  // namespace engine::ui
