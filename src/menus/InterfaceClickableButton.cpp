/*
 * Reads the position from the transform on every call and keeps no copy.
 */
#include "src/menus/InterfaceClickableButton.h"

#include "engine/core/Transform.h"

namespace NuvUtils::Interface {

engine::Vector3 InterfaceClickableButton::Position() const {
    return transform().position();
}

void InterfaceClickableButton::Position(engine::Vector3) {}

}  // namespace NuvUtils::Interface
