#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace NuvUtils::GameUtil {

// A flying character on a 2D physics body: once started it flies forward at a constant speed
// and every tap pushes it up, except taps on objects such as the game's close button.
class FlappyChar : public engine::Component {
  public:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Starts the flight.
    void Init() { dead = false; }

    // Taps on objects carrying a component registered under one of these type names do not
    // flap (scene field).
    std::vector<std::string> hitExceptionScriptNames{"GameCloseButton"};
    // Upward force of one flap.
    float forceToAdd = 2;
    // Constant horizontal velocity while flying.
    float speed = 4;
    // The character is not flying.
    bool dead = true;
    // Its own body.
    engine::Ref<engine::Rigidbody2D> body;

  private:
    // Whether a tap at the pointer position lands on an excepted object.
    bool tapIsExcepted() const;
    void flap();
};

}  // namespace NuvUtils::GameUtil
