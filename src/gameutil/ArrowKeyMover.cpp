/*
 * Turns keys and held on-screen arrows into steps of an object inside a box. Start ties each arrow
 * button to one of four flags, which mouse events raise and lower. Update reads keys and flags
 * together each frame and calls the move methods, which check the permissions and leave the
 * boundary test to step.
 */
#include "src/gameutil/ArrowKeyMover.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::GameUtil {

using engine::Input;
using engine::KeyCode;

void ArrowKeyMover::Start() {
    // Pairs each button with the member flag it controls, so one listener serves all four
    // directions; missing buttons are skipped.
    const std::pair<engine::Collider2D*, bool ArrowKeyMover::*> arrows[] = {
        {upArrow.get(), &ArrowKeyMover::goUp},
        {downArrow.get(), &ArrowKeyMover::goDown},
        {leftArrow.get(), &ArrowKeyMover::goLeft},
        {rightArrow.get(), &ArrowKeyMover::goRight},
    };
    for (const auto& [arrow, flag] : arrows) {
        if (arrow) {
            listenTo(*arrow, flag);
        }
    }
}

void ArrowKeyMover::listenTo(engine::Collider2D& arrow, bool ArrowKeyMover::*flag) {
    arrow.enabled(true);
    engine::GameObject& button = arrow.gameObject();
    // An event system already on the button is shared rather than doubled.
    auto* events = button.GetComponent<Events::MouseEventSystem>();
    if (!events) {
        events = &button.AddComponent<Events::MouseEventSystem>();
    }
    events->MouseEvent.add(this, [this, flag](engine::GameObject*, Events::MouseEventType type) {
        if (type == Events::MouseEventType::DOWN) {
            this->*flag = true;
        } else if (type == Events::MouseEventType::UP) {
            this->*flag = false;
        }
    });
}

// The four directions are tested independently, so two keys held together give a diagonal step.
void ArrowKeyMover::Update() {
    if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A) || goLeft) {
        moveLeft();
    }
    if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D) || goRight) {
        moveRight();
    }
    if (Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W) || goUp) {
        moveUp();
    }
    if (Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S) || goDown) {
        moveDown();
    }
    // A release anywhere lets go of every arrow: the pointer may have slid off its button.
    if (Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1)) {
        goLeft = goRight = goUp = goDown = false;
    }
}

// A step is refused whole, not shortened to fit: at x 4.9 with maxX 5, a delta of 0.2 would reach
// 5.1, so the object stays at 4.9 and may rest just short of the edge.
template <typename Allowed>
void ArrowKeyMover::step(int axis, float delta, Allowed allowed) {
    engine::Transform& t = transform();
    engine::Vector3 position = t.position();
    float& coordinate = axis == 0 ? position.x : position.y;
    const float next = coordinate + delta;
    if (allowed(next)) {
        coordinate = next;
        t.position(position);
    }
}

// Speed times frame time keeps the pace independent of the frame rate: speed 3 over 0.02 seconds
// gives a step of 0.06. Like the other moves, this one tests just the edge it heads for, so an
// object placed beyond maxX can still walk back in.
void ArrowKeyMover::moveLeft() {
    if (canMove && canMoveLeft) {
        step(0, -horizontalSpeed * engine::Time::deltaTime(),
             [this](float x) { return x >= minX; });
    }
}

void ArrowKeyMover::moveRight() {
    if (canMove && canMoveRight) {
        step(0, horizontalSpeed * engine::Time::deltaTime(), [this](float x) { return x <= maxX; });
    }
}

void ArrowKeyMover::moveUp() {
    if (canMove && canMoveUp) {
        step(1, verticalSpeed * engine::Time::deltaTime(), [this](float y) { return y <= maxY; });
    }
}

void ArrowKeyMover::moveDown() {
    if (canMove && canMoveDown) {
        step(1, -verticalSpeed * engine::Time::deltaTime(), [this](float y) { return y >= minY; });
    }
}

}  // namespace NuvUtils::GameUtil
