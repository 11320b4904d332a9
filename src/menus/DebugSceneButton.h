#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Interface {

// Development tool: a button of the scene list, named after its scene, that opens the scene
// directly (without the navigator) so that scenes can be tried one by one.
class DebugSceneButton : public engine::Component {
  public:
    DebugSceneButton() = default;
    DebugSceneButton(const DebugSceneButton&) = default;

    // Writes the object's name into the text of its first child and listens for clicks.
    void Awake() override;

  private:
    void clicked(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
