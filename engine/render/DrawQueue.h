#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::render {

class DrawContext;

// Things other modules draw in a frame besides the renderers: the UI puts its canvases here.
// A draw source (RenderSystem::addSource) fills the queue once per frame; the frame then calls
// the world items in every camera pass, sorted together with the renderers, and the overlay
// items once after all cameras.
class DrawQueue {
  public:
    using DrawFn = std::function<void(DrawContext&)>;

    struct WorldItem {
        int layerValue;
        int sortingOrder;
        uint64_t creationOrder;
        DrawFn draw;
    };
    struct OverlayItem {
        int sortingOrder;
        uint64_t sequence;
        DrawFn draw;
    };

    // Drawn in each camera pass at (sorting layer value, sorting order, creation order) among
    // the renderers; render::nextCreationOrder() gives a creation order.
    void addWorld(int layerValue, int sortingOrder, uint64_t creationOrder, DrawFn draw) {
        world_.push_back({layerValue, sortingOrder, creationOrder, std::move(draw)});
    }
    // Drawn once on top of every camera, by increasing sorting order, then in the order added.
    void addOverlay(int sortingOrder, DrawFn draw) {
        overlay_.push_back({sortingOrder, overlay_.size(), std::move(draw)});
    }

    const std::vector<WorldItem>& world() const { return world_; }
    const std::vector<OverlayItem>& overlay() const { return overlay_; }
    void clear() {
        world_.clear();
        overlay_.clear();
    }

  private:
    std::vector<WorldItem> world_;
    std::vector<OverlayItem> overlay_;
};

}  // namespace engine::render
