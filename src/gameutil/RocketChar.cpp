/*
 * Moves an object sideways from the keyboard or on-screen arrow buttons, pushes it upwards in
 * addJump and reports contacts through two events. Awake ties the buttons to goLeft and goRight;
 * FixedUpdate combines those flags with the keys and goes through moveLeft or moveRight to moveBy,
 * which keeps to minX and maxX. Sideways movement works without a Rigidbody2D, while addJump does
 * nothing without one.
 */
#include "src/gameutil/RocketChar.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::GameUtil {

using engine::Input;
using engine::KeyCode;
using Events::MouseEventType;

namespace {
Events::MouseEventSystem& eventsOf(engine::GameObject& button) {
    auto* events = button.GetComponent<Events::MouseEventSystem>();
    return events ? *events : button.AddComponent<Events::MouseEventSystem>();
}
}  // namespace

void RocketChar::Awake() {
    body = GetComponent<engine::Rigidbody2D>();
    if (engine::GameObject* left = leftArrow.get()) {
        left->SetActive(true);
        eventsOf(*left).MouseEvent.add(this, [this](engine::GameObject*, MouseEventType type) {
            if (type == MouseEventType::DOWN) {
                goLeft = true;
                // Pressing one arrow cancels the other, so with both held the button pressed last
                // decides.
                goRight = false;
            } else if (type == MouseEventType::UP) {
                goLeft = false;
            }
        });
    }
    if (engine::GameObject* right = rightArrow.get()) {
        right->SetActive(true);
        eventsOf(*right).MouseEvent.add(this, [this](engine::GameObject*, MouseEventType type) {
            if (type == MouseEventType::DOWN) {
                goRight = true;
                goLeft = false;
            } else if (type == MouseEventType::UP) {
                goRight = false;
            }
        });
    }
}

void RocketChar::FixedUpdate() {
    // The two directions are tested separately, so holding both arrow keys makes a step each way,
    // and the steps cancel out away from the limits.
    if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A) || goLeft) {
        moveLeft();
    }
    if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D) || goRight) {
        moveRight();
    }
}

void RocketChar::moveLeft() {
    if (canMove) {
        moveBy(-horizontalSpeed * engine::Time::fixedDeltaTime());
    }
}

void RocketChar::moveRight() {
    if (canMove) {
        moveBy(horizontalSpeed * engine::Time::fixedDeltaTime());
    }
}

void RocketChar::moveBy(float delta) {
    if (engine::Rigidbody2D* own = body.get()) {
        engine::Vector2 position = own->position();
        const float next = position.x + delta;
        // A step that would leave the range is dropped whole, not shortened: with maxX 5, an
        // object at 4.9 and a step of 0.2 stays at 4.9.
        if (next >= minX && next <= maxX) {
            own->position({next, position.y});
        }
        return;
    }
    engine::Vector3 position = transform().position();
    const float next = position.x + delta;
    if (next >= minX && next <= maxX) {
        position.x = next;
        transform().position(position);
    }
}

void RocketChar::addJump() {
    engine::Rigidbody2D* own = body.get();
    if (!own) {
        return;
    }
    // Stopping a fall first gives a falling object the full jumpMaxForce. The sideways velocity is
    // cleared along with it.
    if (own->velocity().y < 0) {
        own->velocity({0, 0});
    }
    // Speed divided by the time step, times mass, is the force that would produce the present
    // upward speed in one step. Only the remainder is applied: with jumpMaxForce 300, speed 2,
    // step 0.02 and mass 1 it is 300 - 100 = 200. An object already rising fast enough gets no
    // push.
    const float force =
        jumpMaxForce - (own->velocity().y / engine::Time::fixedDeltaTime()) * own->mass();
    if (force > 0) {
        own->AddForce({0, force});
    }
}

void RocketChar::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.gameObject().name;
    for (const std::string& excepted : exceptioNames) {
        // An entry matches anywhere in the object's name, so "Wall" also leaves out "Wall_2".
        if (name.find(excepted) != std::string::npos) {
            return;
        }
    }
    RocketCharTriggered.invoke(*this, other);
}

// Unlike triggers, collisions are passed on without consulting exceptioNames.
void RocketChar::OnCollisionEnter2D(engine::Collision2D& collision) {
    RocketCharHit.invoke(*this, collision.collider.get(), collision);
}

}  // namespace NuvUtils::GameUtil
