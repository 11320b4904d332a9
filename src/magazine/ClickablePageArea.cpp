/*
 * Builds a rectangle that reacts to the pointer and turns raw mouse events into area events
 * carrying the stored metadata. InitArea supplies the picture, the collider and the metadata,
 * while Start hooks OnBookAreaClick to the object's mouse events. That handler reads the two
 * flags, raises the matching event and has ShowOverlay change the tint.
 */
#include "src/magazine/ClickablePageArea.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"

namespace NuvUtils::Interface {

namespace {
// The plain texture the tint sprites are cut from; at least 100 pixels per world unit of the
// largest area.
constexpr const char* kTintTexture = "Draw/rect";
constexpr float kPixelsPerUnit = 100;
}  // namespace

void ClickablePageArea::Start() {
    gameObject().AddComponent<Events::MouseEventSystem>().MouseEvent.add(
        this, &ClickablePageArea::OnBookAreaClick);
    Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
}

void ClickablePageArea::InitArea(float x, float y, float width, float height,
                                 const std::string& metadata) {
    Metadata_ = metadata;
    // The sprite's pivot is its middle, so the object goes to the centre: x = 2 with width 4 puts
    // it at 4.
    transform().position({x + width / 2, y + height / 2, 0});
    auto texture = engine::Resources::Load<engine::Texture2D>(kTintTexture);
    // A width of 3 units cuts 300 pixels, which at 100 pixels per unit is drawn 3 units wide
    // again. Without the texture an empty sprite stands in, and the collider still gets its size
    // from width and height.
    auto sprite = texture ? engine::Sprite::Create(
                                texture, {0, 0, width * kPixelsPerUnit, height * kPixelsPerUnit},
                                {0.5f, 0.5f}, kPixelsPerUnit)
                          : std::make_shared<engine::Sprite>();
    auto& renderer = gameObject().AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName("Default");
    renderer.sortingOrder = 1;
    renderer.color = engine::Color::clear();
    AreaRenderer = &renderer;
    auto& collider = gameObject().AddComponent<engine::BoxCollider2D>();
    // The sprite's own size: the renderer's world box also holds the object's scale.
    collider.size({width, height});
}

void ClickablePageArea::ShowOverlay(bool show) {
    // AreaRenderer is unset until InitArea has run.
    if (AreaRenderer) {
        AreaRenderer->color = show ? OverlayColorVector : engine::Color::clear();
    }
}

void ClickablePageArea::OnBookAreaClick(engine::GameObject*, Events::MouseEventType type) {
    // This returns before the tint as well, whereas OverrideMouseEvents holds back only the
    // events.
    if (!CaptureEvents) {
        return;
    }
    switch (type) {
        case Events::MouseEventType::OVER:
            if (!OverrideMouseEvents) {
                OnAreaOver.invoke(Metadata_);
            }
            ShowOverlay(true);
            break;
        case Events::MouseEventType::EXIT:
            if (!OverrideMouseEvents) {
                OnAreaExit.invoke();
            }
            ShowOverlay(false);
            break;
        case Events::MouseEventType::CLICK:
            if (!OverrideMouseEvents) {
                OnAreaClick.invoke(Metadata_);
            }
            break;
        default:
            break;
    }
}

}  // namespace NuvUtils::Interface
