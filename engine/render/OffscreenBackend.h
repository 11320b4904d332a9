#pragma once

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {
class Texture2D;
}

namespace engine::render {

// Draws every frame into a picture in memory at the screen size, with the software
// rasterizer; needs no display. The last frame stays readable.
class OffscreenBackend : public RenderBackend {
  public:
    OffscreenBackend();
    ~OffscreenBackend() override;

    int width() const override;
    int height() const override;
    void present(const DrawList& frame) override;
    // The last frame drawn (empty before the first).
    const std::shared_ptr<Texture2D>& lastFrame() const { return frame_; }

  private:
    std::shared_ptr<Texture2D> frame_;
};

}  // namespace engine::render
