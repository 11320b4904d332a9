#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/events/MouseEventType.h"

namespace engine {
class GameObject;
}

namespace NuvUtils::Video {

// Shows a sprite button's state: a little larger and lighter while the pointer is over it,
// smaller and darker while it is pressed. Listens to the pointer events of the object's
// MouseEventSystem.
class VideoButtonFeedback : public engine::Component {
  public:
    VideoButtonFeedback() = default;
    VideoButtonFeedback(const VideoButtonFeedback&) = default;

    float hoverScale = 1.06f;
    float pressedScale = 0.94f;
    engine::Color hoverColor{0.88f, 0.94f, 1, 1};
    engine::Color pressedColor{0.7f, 0.76f, 0.86f, 1};

    void Start() override;
    void OnDisable() override;

  private:
    void onPointer(engine::GameObject* target, Events::MouseEventType type);
    void show(float scale, engine::Color color);

    engine::Vector3 restScale_{1, 1, 1};
    bool over_ = false;
    bool started_ = false;
};

}  // namespace NuvUtils::Video
