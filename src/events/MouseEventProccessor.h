#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/physics/RaycastHit2D.h"
#include "src/events/ColliderTargets.h"
#include "src/events/HitRenderOrder.h"
#include "src/events/IMouseEventSystem.h"
#include "src/events/MouseEventComponent.h"
#include "src/events/MouseEventType.h"
#include "src/shell/PointerCapture.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace NuvUtils::Events {

// Decides per event component whether it receives pointer events.
using MouseEventFilterDelegate = std::function<bool(engine::Component& target)>;

// The process-wide pointer processor. Once per frame it casts the pointer into the 2D scene,
// picks the hit drawn on top (objects with event components always rank above objects
// without; among equals the object made last) and sends down, up, click, pressed, enter, over
// and exit events to the event components of that object. The top hit is found once per
// frame, and again only when a listener takes it out or changes event components.
//
// The pointer is the primary touch while a finger is on the screen. On devices without touch
// input the mouse drives it every frame (button 0 acting as the finger); on touch devices
// frames without a touch are not processed.
class MouseEventProccessor : public engine::Component, public IPointerCapture {
  public:
    MouseEventProccessor() = default;
    MouseEventProccessor(const MouseEventProccessor&) = default;

    // Whether pressed, enter, over and exit events are produced. Components that need hover
    // set it each time they start, since a fresh processor starts without.
    bool captureMouseMouveEvents = false;
    // The event component the pointer is over.
    engine::Ref<MouseEventComponent> lastHit;

    // The singleton; made on the object "MOUSE_EVENT_PROCCESSOR" when there is none.
    static MouseEventProccessor* Instance();
    // The singleton if it exists now, else null (never creates it).
    static MouseEventProccessor* existing();

    // Whether any pointer processing and delivery happens; setting it is logged.
    bool captureEvents() const { return captureEvents_; }
    void captureEvents(bool value) override;
    // When set, only event components it accepts receive events. Setting one is logged as a
    // warning: a forgotten filter silences the whole product.
    const MouseEventFilterDelegate& MouseEventFilter() const { return mouseEventFilter_; }
    void MouseEventFilter(MouseEventFilterDelegate filter);

    // Processes the pointer at a screen point; with a touch its phase gives the button state,
    // otherwise the platform pointer does.
    void CheckPosition(engine::Vector3 position, const engine::Touch* touch = nullptr);
    // The collider a frame at this screen point would give its events to first (the top hit,
    // before any listener runs), or null.
    engine::Collider2D* topHit(engine::Vector3 position);

    // Render order of two hits: -1 when `a` is drawn below `b`, 1 above, 0 when equal.
    // Throws FormatError for a sorting layer name without a number (other than "Default").
    static int compareRenderOrder(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b);
    // The first run of decimal digits in a sorting layer's name ("Layer10" -> 10, "UI2Top" -> 2).
    // Throws FormatError when the name holds no digit.
    static int getIntFromEnd(const std::string& sortingLayerName);

    void Update() override;
    void OnDestroy() override;

  private:
    struct FrameHits;
    struct Hit;

    static MouseEventProccessor* createInstance();
    // The hit drawn on top, or an empty hit.
    Hit getHit(FrameHits& hits);
    // Casts the pointer into the scene and ranks what it meets; the newest object wins ties.
    Hit searchTop(engine::Vector3 position);
    static bool checkHit(const engine::Collider2D* hit);
    // Sends an event to every event component of an object that may receive it.
    void deliver(const engine::GameObject& target, MouseEventType type, const Hit& found) const;
    void deliver(const engine::GameObject& target, MouseEventType type) const;
    // One component of it, unless the filter refuses it, it is switched off or going.
    void deliverTo(MouseEventComponent* component, MouseEventType type) const;
    void hover(FrameHits& hits);

    bool captureEvents_ = true;
    MouseEventFilterDelegate mouseEventFilter_;
    // What is known of the colliders hit so far, so that ranking a hit looks nothing up.
    ColliderTargets colliderTargets_;
    LayerRanks layerRanks_;
};

}  // namespace NuvUtils::Events
