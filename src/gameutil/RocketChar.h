#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace NuvUtils::GameUtil {

// A character on a 2D physics body steered left and right (keys or held on-screen arrows)
// between two bounds, with an upward jump whose resulting speed is capped, and events for
// what it hits and the triggers it enters.
class RocketChar : public engine::Component {
  public:
    RocketChar() = default;
    RocketChar(const RocketChar&) = default;

    // Raised on each collision: the character, the collider it hit and the collision.
    // Subscribe with `add`, unsubscribe with `remove`.
    engine::Event<RocketChar&, engine::Collider2D*, const engine::Collision2D&> RocketCharHit;
    // Raised on entering a trigger that is not excepted: the character and the trigger.
    engine::Event<RocketChar&, engine::Collider2D&> RocketCharTriggered;

    // Triggers whose object name contains one of these texts are ignored.
    std::vector<std::string> exceptioNames{"Arrow"};
    // Horizontal movement allowed.
    bool canMove = true;
    // Horizontal bounds (world x).
    float minX = 0;
    float maxX = 0;
    // On-screen arrow buttons (objects with a 2D collider).
    engine::Ref<engine::GameObject> leftArrow;
    engine::Ref<engine::GameObject> rightArrow;
    // Units per second.
    float horizontalSpeed = 0.5f;
    // Cap of the jump force.
    float jumpMaxForce = 500;
    // Its own body.
    engine::Ref<engine::Rigidbody2D> body;
    // An arrow button is held.
    bool goLeft = false;
    bool goRight = false;

    // Pushes the body up: a falling body is stopped first, and the push shrinks with the
    // speed it already rises at.
    void addJump();
    // One physics step's move, when allowed and when it stays within the bounds.
    void moveLeft();
    void moveRight();

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

  private:
    void moveBy(float delta);
};

}  // namespace NuvUtils::GameUtil
