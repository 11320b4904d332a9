#pragma once

namespace engine::render {

struct DrawList;

// Where frames go: an off-screen picture or a window.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    // Size of the target in pixels; frames are built for this size.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws one frame.
    virtual void present(const DrawList& frame) = 0;
};

}  // namespace engine::render
