#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Collider2D;
class Collision2D;
}  // namespace engine

namespace NuvUtils::Events {

// Forwards the 2D physics contacts of its object as events, so that other components can
// follow them without deriving from anything.
class ColliderEventSystem : public engine::Component {
  public:
    // A listener: this component and the other object's 2D collider.
    using ColliderDelegate =
        std::function<void(ColliderEventSystem* eventTarget, engine::Collider2D* other)>;

    ColliderEventSystem() = default;
    ColliderEventSystem(const ColliderEventSystem&) = default;

    // A trigger contact began / ended.
    engine::Event<ColliderEventSystem*, engine::Collider2D*> TriggerEntered;
    engine::Event<ColliderEventSystem*, engine::Collider2D*> TriggerExited;
    // A collision (neither side a trigger) began / ended.
    engine::Event<ColliderEventSystem*, engine::Collider2D*> ColliderEntered;
    engine::Event<ColliderEventSystem*, engine::Collider2D*> ColliderExited;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionExit2D(engine::Collision2D& collision) override;
};

}  // namespace NuvUtils::Events
