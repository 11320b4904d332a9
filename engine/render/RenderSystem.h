#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class Renderer;
}

namespace engine::render {

// Fills the draw queue of a frame (see DrawQueue).
using DrawSource = std::function<void(DrawQueue&)>;

// Turns the scenes into frames. A frame is: the whole target cleared to black; each enabled
// camera, by increasing depth, clears its viewport (the bars around it stay black) and draws
// the renderers and world items it sees by (sorting layer value, sorting order, creation
// order); then the overlay items. With a backend attached, a frame is drawn at every Draw
// phase; screenshots build one on demand.
class RenderSystem {
  public:
    static RenderSystem& get();
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;

    // Records the frame of the current scene state for a target of this size.
    void buildFrame(DrawList& out, int width, int height);
    // The renderers that draw now, in drawing order.
    std::vector<Renderer*> sortedRenderers() const;

    // Draws every frame with this backend from now on (replacing the previous one).
    void attach(std::unique_ptr<RenderBackend> backend);
    void detach();
    RenderBackend* backend() const { return backend_.get(); }
    // Frames presented so far through the attached backends.
    int framesPresented() const { return framesPresented_; }

    // Adds a source of extra drawing; returns a token for removeSource. Sources are state:
    // they are forgotten with the rest of the engine at a reset.
    int addSource(DrawSource source);
    void removeSource(int token);

  private:
    void presentFrame();

    std::unique_ptr<RenderBackend> backend_;
    std::vector<std::pair<int, DrawSource>> sources_;
    int nextSource_ = 1;
    int hook_ = 0;
    int framesPresented_ = 0;
    DrawList frame_;
};

}  // namespace engine::render
