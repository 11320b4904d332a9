#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Interface {

// An invisible rectangle over a spread that names a picture: hovering it tints it and raises
// OnAreaOver every processed frame, leaving raises OnAreaExit, a click raises OnAreaClick.
class ClickablePageArea : public engine::Component {
  public:
    ClickablePageArea() = default;
    ClickablePageArea(const ClickablePageArea&) = default;

    void Start() override;

    // Places the area over the rectangle (world units, lower-left corner and size) with a
    // transparent tint sprite and a collider of the same size.
    void InitArea(float x, float y, float width, float height, const std::string& metadata);
    // Shows or hides the hover tint.
    void ShowOverlay(bool show);
    void OnBookAreaClick(engine::GameObject* target, Events::MouseEventType type);

    const std::string& Metadata() const { return Metadata_; }
    void Metadata(const std::string& value) { Metadata_ = value; }

    engine::Event<const std::string&> OnAreaClick;
    engine::Event<const std::string&> OnAreaOver;
    engine::Event<> OnAreaExit;
    // Tint on hover without raising any event.
    bool OverrideMouseEvents = false;
    engine::Ref<engine::SpriteRenderer> AreaRenderer;
    // The tint while hovered (red, green, blue, alpha).
    engine::Color OverlayColorVector{0.25f, 0.25f, 0.25f, 0.25f};
    // False: the area ignores the pointer entirely.
    bool CaptureEvents = true;

  private:
    std::string Metadata_;
};

}  // namespace NuvUtils::Interface
