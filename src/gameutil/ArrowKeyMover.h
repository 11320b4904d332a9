#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace NuvUtils::GameUtil {

// Moves its object in four directions inside a box: by the arrow keys, by W/A/S/D, or while
// an on-screen arrow button is held. A step that would leave the box is not taken.
class ArrowKeyMover : public engine::Component {
  public:
    ArrowKeyMover() = default;
    ArrowKeyMover(const ArrowKeyMover&) = default;

    // Any movement allowed.
    bool canMove = true;
    // Per-direction permissions.
    bool canMoveUp = false;
    bool canMoveDown = false;
    bool canMoveRight = false;
    bool canMoveLeft = false;
    // Speeds in units per second.
    float horizontalSpeed = 0;
    float verticalSpeed = 0;
    // The box the object may move in (world x and y).
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    // On-screen arrow buttons, each optional.
    engine::Ref<engine::Collider2D> upArrow;
    engine::Ref<engine::Collider2D> downArrow;
    engine::Ref<engine::Collider2D> leftArrow;
    engine::Ref<engine::Collider2D> rightArrow;

    // Whether an arrow button is held.
    bool GoLeft() const { return goLeft; }
    bool GoRight() const { return goRight; }
    bool GoUp() const { return goUp; }
    bool GoDown() const { return goDown; }

    // One frame's step in a direction, when allowed and when it stays inside the box.
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();

    void Start() override;
    void Update() override;

  private:
    // Makes a held arrow button set `flag` while pressed.
    void listenTo(engine::Collider2D& arrow, bool ArrowKeyMover::*flag);
    // Moves along one axis by `delta` when the new coordinate passes `allowed`.
    template <typename Allowed>
    void step(int axis, float delta, Allowed allowed);

    bool goLeft = false;
    bool goRight = false;
    bool goUp = false;
    bool goDown = false;
};

}  // namespace NuvUtils::GameUtil
