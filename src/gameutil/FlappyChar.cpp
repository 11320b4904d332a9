/*
 * Drives a flying character from input and physics. Update turns mouse presses and finished
 * touches into upward pushes, and LateUpdate sets the forward speed and holds the tilt within 45
 * degrees either way. Both need the Rigidbody2D that Awake looks up, and return at once without
 * it. The dead flag, cleared by Init, decides whether the body is kinematic and whether LateUpdate
 * steers it.
 */
#include "src/gameutil/FlappyChar.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace NuvUtils::GameUtil {

namespace {
// The registered type name of a component, or "" for types scene files do not know.
std::string typeNameOf(const engine::Component& component) {
    // typeid on a reference yields the runtime class, so a derived component is looked up under
    // its own type, not its base.
    const engine::ComponentType* type =
        engine::ComponentRegistry::find(std::type_index(typeid(component)));
    return type ? type->name : std::string();
}
}  // namespace

void FlappyChar::Awake() {
    body = GetComponent<engine::Rigidbody2D>();
}

void FlappyChar::Update() {
    if (!body) {
        return;
    }
    // Written every frame, so Init only has to clear the flag.
    body->isKinematic(dead);
    if (engine::Input::GetMouseButtonDown(0)) {
        if (tapIsExcepted()) {
            return;
        }
        flap();
    }
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::GetTouch(i).phase != engine::TouchPhase::Ended) {
            continue;
        }
        if (!tapIsExcepted()) {
            flap();
            flap();
        }
        break;
    }
}

void FlappyChar::LateUpdate() {
    if (dead || !body) {
        return;
    }
    // Only the horizontal part is replaced; keeping y preserves the effect of gravity and flaps.
    body->velocity({speed, body->velocity().y});
    // Turns are read back as 0 ... 360 once they pass through the transform, so a slight
    // clockwise tilt reads 300: measure it from upright (-180 ... 180) before holding it.
    float turn = std::fmod(body->rotation(), 360.0f);
    // A reading of 300 becomes -60 and is then held at -45; a reading of 20 stays as it is and is
    // not written back.
    if (turn >= 180) {
        turn -= 360;
    } else if (turn < -180) {
        turn += 360;
    }
    const float held = std::clamp(turn, -45.0f, 45.0f);
    if (held != turn) {
        body->rotation(held);
    }
}

bool FlappyChar::tapIsExcepted() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return false;
    }
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // Every collider along the ray counts, so an excepted object is found even behind another one.
    for (const engine::RaycastHit2D& hit : engine::Physics2D::GetRayIntersectionAll(ray)) {
        for (const auto& component : hit.collider->gameObject().components()) {
            const std::string name = typeNameOf(*component);
            if (!name.empty() &&
                std::find(hitExceptionScriptNames.begin(), hitExceptionScriptNames.end(), name) !=
                    hitExceptionScriptNames.end()) {
                return true;
            }
        }
    }
    return false;
}

void FlappyChar::flap() {
    body->AddForce({0, forceToAdd});
}

}  // namespace NuvUtils::GameUtil
