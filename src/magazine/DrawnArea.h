#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "src/events/MouseEventType.h"
#include "src/magazine/DrawAreaSide.h"

namespace NuvUtils::Interface {

class DrawnArea;
// A listener of a drawn area's removal.
using DrawnAreaDelegate = std::function<void(DrawnArea* drawnArea)>;

// A rectangle drawn over a spread in the area authoring tool: its outline, a field for the
// picture name it will carry in the metadata file, and a button that removes it.
class DrawnArea : public engine::Component {
  public:
    DrawnArea() = default;
    DrawnArea(const DrawnArea&) = default;

    void Start() override;

    // Right when the rectangle lies right of the spread's middle (x > 0).
    DrawAreaSide Side() const;
    // The field's text; setting stores the value and writes it into the field.
    std::string Metadata() const;
    void Metadata(const std::string& value);
    const engine::Rect& areaRect() const { return _areaRect; }
    void areaRect(const engine::Rect& rect) { _areaRect = rect; }

    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::InputField> _metadataInputField;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::GameObject> _removeButton;
    std::string _metadata;
    engine::Event<DrawnArea*> OnDrawnAreaRemove;
    engine::Rect _areaRect;

  private:
    void drawOutline();
    void placeField();
    void onRemoveClick(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
