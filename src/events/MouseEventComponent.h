#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "src/events/IMouseEventSystem.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Events {

// What every pointer event component shares whatever its listeners receive as target: the
// hover flag, the double-click rule and the 2D collider the pointer hits. GenericMouseEvent<T>
// builds on it.
class MouseEventComponent : public engine::Component, public IMouseEventSystem {
  public:
    // Seconds within which a second click counts as a double click.
    static constexpr float DOUBLE_CLICK_DELAY = 0.5f;

    MouseEventComponent() = default;
    MouseEventComponent(const MouseEventComponent&) = default;

    // Whether clicks close to the last plain click become double clicks.
    bool hasDoubleClick = false;
    // The object's 2D collider, found when the component is created.
    engine::Ref<engine::Collider2D> spriteCollider;
    // Game time of the last plain click, and whether one has been seen.
    float lastClick = 0;
    bool clickedOnce = false;

    bool entered() const override { return entered_; }
    void entered(bool value) override { entered_ = value; }
    bool canProces() const override { return canProces_; }
    // Drops the event while pointer processing is off or the component is switched off; turns
    // a click into a double click when due; then raises it to the listeners.
    void dispatchMouse(MouseEventType type) override;

    void Awake() override;
    void OnDestroy() override;

  protected:
    // Raises the event to the listeners (when there are any).
    virtual void raise(MouseEventType type) = 0;

  private:
    MouseEventType clickOrDoubleClick();

    bool entered_ = false;
    bool canProces_ = true;
};

}  // namespace NuvUtils::Events
