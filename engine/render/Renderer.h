#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Material;
namespace render {
class DrawContext;
}

// Base of everything that draws in the world (sprites, lines, particles, world texts). Frames
// draw renderers by the order of their sorting layer, then by sorting order, then in the order
// they were created. A renderer draws while it is enabled and its object is active in a loaded
// scene.
class Renderer : public Component {
  public:
    Renderer();
    Renderer(const Renderer& other);

    // Sorting layer by name. An unknown name is reported once (per name) and the renderer
    // draws on "Default".
    std::string sortingLayerName() const;
    void sortingLayerName(const std::string& name);
    int sortingLayerID() const { return sortingLayerID_; }
    void sortingLayerID(int id);
    // Drawing order of the renderer's layer (its place in the layer list).
    int sortingLayerValue() const;
    // Order within the layer; higher draws later (on top).
    int sortingOrder = 0;

    // The material shared with other renderers; null draws with the default sprite shader.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void sharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: on first use a copy of the shared one is made, so changing
    // its parameters affects this renderer alone.
    std::shared_ptr<Material> material();
    void material(std::shared_ptr<Material> material) { sharedMaterial(std::move(material)); }

    // Box of what the renderer draws, in world space.
    virtual Bounds bounds() const = 0;
    // True while the renderer is drawn (enabled on an active object of a loaded scene).
    bool isVisible() const { return isActiveAndEnabled(); }
    // Position in the creation order of renderers, the last tie-breaker of the drawing order.
    uint64_t creationOrder() const { return creationOrder_; }
    // Records what the renderer draws for one camera pass.
    virtual void draw(render::DrawContext& context) const = 0;

  private:
    int sortingLayerID_ = 0;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    uint64_t creationOrder_ = 0;
};

namespace render {
// Next number of the creation order shared by renderers and other drawn things (canvases), so
// that equal sorting keys keep creation order across kinds.
uint64_t nextCreationOrder();
}  // namespace render

}  // namespace engine
