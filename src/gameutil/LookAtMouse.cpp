/*
 * Turns a touch, a point or an object's position into a rotation about z. Update and LookAtObject
 * both end in LookAtCoord, which does nothing while isSleeping is set. The doSleep coroutine sets
 * and clears that flag, and WakeUp stops the coroutine and clears it early.
 */
#include "src/gameutil/LookAtMouse.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace NuvUtils::GameUtil {

void LookAtMouse::Update() {
    if (!AutoLook) {
        return;
    }
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Moved) {
            continue;
        }
        if (engine::Camera* camera = engine::Camera::main()) {
            LookAtCoord(camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}));
        }
        return;
    }
}

void LookAtMouse::LookAtCoord(engine::Vector3 targetCoord) {
    if (isSleeping) {
        return;
    }
    // The turn is in the plane: depth (a camera's z in a touched point) plays no part.
    const engine::Vector2 direction = (targetCoord - transform().position()).xy();
    float angle = 0;
    // A target on the object's own position has no direction, so the angle stays 0.
    if (direction.magnitude() > 0.00001f) {
        angle = std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg;
    }
    if (clamp) {
        angle = std::min(std::max(angle, minAngle), maxAngle);
    }
    // atan2 measures from the x axis but the up direction lies along y: a target straight above
    // gives 90 and a rotation of 0. minAngle and maxAngle apply before this shift.
    transform().eulerAngles({0, 0, angle - 90});
}

void LookAtMouse::LookAtObject(const engine::GameObject& obj) {
    LookAtCoord(obj.transform().position());
}

void LookAtMouse::Sleep(float seconds) {
    sleepRoutine = StartCoroutine(doSleep(seconds));
}

void LookAtMouse::WakeUp() {
    if (sleepRoutine) {
        StopCoroutine(sleepRoutine);
        sleepRoutine = {};
    }
    isSleeping = false;
}

engine::Routine LookAtMouse::doSleep(float seconds) {
    co_await engine::EndOfFrame{};
    isSleeping = true;
    co_await engine::Seconds{seconds};
    sleepRoutine = {};
    isSleeping = false;
}

}  // namespace NuvUtils::GameUtil
