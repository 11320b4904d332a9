#pragma once

namespace engine::ui {

// Something that tells layout groups and size fitters how large its element wants to be.
// A negative value means "no opinion"; among several components of one element the highest
// priority that has an opinion wins, and within it the largest value.
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine::ui
