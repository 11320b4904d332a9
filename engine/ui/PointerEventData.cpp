/*
 * Looks up the event camera of the canvas recorded in a raycast result, giving null when the
 * result holds no canvas.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {

Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.canvas ? pointerCurrentRaycast.canvas->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.canvas ? pointerPressRaycast.canvas->eventCamera() : nullptr;
}

}  // namespace engine::ui
