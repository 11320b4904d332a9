#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils::Visual {

// A sprite-frame animation player: shows its frames one after another on a sprite renderer at
// a fixed rate, once or in a loop. It plays while it is enabled; switching it off holds the
// frame it shows.
class SpriteAnimation : public engine::Component {
  public:
    // The pictures, in order.
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    // Frames a second.
    float frameRate = 12;
    // Start again after the last frame; otherwise stay on it.
    bool loop = true;
    // The renderer that shows the frames; the object's own when not set.
    engine::Ref<engine::SpriteRenderer> target;

    // Seconds played so far.
    float time() const { return playedTime; }
    // Index of the frame shown now (0 when there are no frames).
    int frameIndex() const;
    // Back to the first frame.
    void Rewind();

    void Awake() override;
    void Update() override;

  private:
    void show();

    float playedTime = 0;
};

}  // namespace NuvUtils::Visual
