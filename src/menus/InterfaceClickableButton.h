#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace NuvUtils::Interface {

// Marks a clickable menu button and tells where it is.
class InterfaceClickableButton : public engine::Component {
  public:
    InterfaceClickableButton() = default;
    InterfaceClickableButton(const InterfaceClickableButton&) = default;

    // The object's world position.
    engine::Vector3 Position() const;
    // The position follows the object: writing it changes nothing.
    void Position(engine::Vector3 value);
};

}  // namespace NuvUtils::Interface
