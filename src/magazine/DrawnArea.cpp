/*
 * Sets up a drawn rectangle from _areaRect and keeps its text field and stored name in step. Start
 * reads the rectangle once for the outline, the collider, the remove button and the field, so it
 * must be set before then; a later change moves none of them. A click on the remove button tells
 * the listeners and then destroys the object.
 */
#include "src/magazine/DrawnArea.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "src/events/MouseEventSystem.h"

namespace NuvUtils::Interface {

namespace {
// The tool's canvas is a 1920 x 1080 reference canvas with its origin in the middle.
constexpr engine::Vector2 kCanvasOrigin{-960, -540};
}  // namespace

void DrawnArea::Start() {
    if (_removeButton) {
        _removeButton->AddComponent<Events::MouseEventSystem>().MouseEvent.add(
            this, &DrawnArea::onRemoveClick);
    }
    if (_canvas) {
        _canvas->worldCamera = engine::Camera::main();
    }
    drawOutline();
    auto& collider = gameObject().AddComponent<engine::BoxCollider2D>();
    collider.isTrigger(true);
    // The height can be negative, with the second corner below the first, but a collider size must
    // be positive.
    collider.size({_areaRect.width, std::abs(_areaRect.height)});
    if (_removeButton) {
        _removeButton->transform().position({_areaRect.x + _areaRect.width, _areaRect.y, 0});
    }
    placeField();
    // Typing updates _metadata, so the stored name follows the field.
    if (_metadataInputField) {
        _metadataInputField->onValueChanged.add(
            this, [this](const std::string& text) { _metadata = text; });
    }
}

void DrawnArea::drawOutline() {
    if (!_lineRenderer) {
        return;
    }
    const engine::Rect& r = _areaRect;
    // The first corner is repeated as the fifth point to close the outline.
    _lineRenderer->SetPositions({{r.x, r.y, 0},
                                 {r.x, r.y + r.height, 0},
                                 {r.x + r.width, r.y + r.height, 0},
                                 {r.x + r.width, r.y, 0},
                                 {r.x, r.y, 0}});
}

void DrawnArea::placeField() {
    engine::Camera* camera = engine::Camera::main();
    if (!_metadataInputField || !camera) {
        return;
    }
    engine::Vector2 centre = _areaRect.center();
    engine::Vector3 screen = camera->WorldToScreenPoint({centre.x, centre.y, 0});
    if (auto* rect = _metadataInputField->GetComponent<engine::ui::RectTransform>()) {
        // Screen points count from the lower-left corner and the canvas from its middle, so (1200,
        // 700) becomes (240, 160).
        rect->anchoredPosition({screen.x + kCanvasOrigin.x, screen.y + kCanvasOrigin.y});
    }
}

void DrawnArea::onRemoveClick(engine::GameObject*, Events::MouseEventType type) {
    if (type != Events::MouseEventType::CLICK) {
        return;
    }
    // Listeners run first, while the area they are handed still exists.
    OnDrawnAreaRemove.invoke(this);
    engine::Destroy(&gameObject());
}

DrawAreaSide DrawnArea::Side() const {
    // Only the x of the starting corner counts: a rectangle from -1 with width 5 is Left, and so
    // is one at exactly 0.
    return _areaRect.x > 0 ? DrawAreaSide::Right : DrawAreaSide::Left;
}

std::string DrawnArea::Metadata() const {
    // The field's text wins; the stored name serves only when no field is set.
    return _metadataInputField ? _metadataInputField->text() : _metadata;
}

void DrawnArea::Metadata(const std::string& value) {
    _metadata = value;
    if (_metadataInputField) {
        _metadataInputField->text(value);
    }
}

}  // namespace NuvUtils::Interface
