/*
 * Holds the state renderers share: creation numbers, sorting layer and material. Layer setters
 * fall back to "Default", and material() turns a shared material into a private copy on first use.
 */
#include "engine/render/Renderer.h"

#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
struct RendererCounters {
    uint64_t nextOrder = 1;
    std::set<std::string> reportedLayers;
};
RendererCounters& counters() {
    return StaticSlot<RendererCounters>::get();
}
}  // namespace

uint64_t render::nextCreationOrder() {
    return counters().nextOrder++;
}

Renderer::Renderer() : creationOrder_(render::nextCreationOrder()) {}

// A copy gets its own creation number, so it sorts as a newer renderer. It shares the material and
// does not own it, so its first material() call makes a separate one.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      sortingLayerID_(other.sortingLayerID_),
      material_(other.material_),
      ownsMaterial_(false),
      creationOrder_(render::nextCreationOrder()) {}

std::string Renderer::sortingLayerName() const {
    std::string name = SortingLayer::IDToName(sortingLayerID_);
    return name.empty() ? "Default" : name;
}

void Renderer::sortingLayerName(const std::string& name) {
    if (!SortingLayer::Exists(name)) {
        // The insert succeeds only for a name not seen before, which limits the warning to one per
        // name.
        if (counters().reportedLayers.insert(name).second) {
            Debug::LogWarning("Unknown sorting layer '" + name + "': drawing on 'Default'");
        }
        sortingLayerID_ = SortingLayer::NameToID("Default");
        return;
    }
    sortingLayerID_ = SortingLayer::NameToID(name);
}

void Renderer::sortingLayerID(int id) {
    sortingLayerID_ = SortingLayer::IsValid(id) ? id : SortingLayer::NameToID("Default");
}

int Renderer::sortingLayerValue() const {
    return SortingLayer::GetLayerValueFromID(sortingLayerID_);
}

void Renderer::sharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // The new material may be in use elsewhere, so the next material() call must copy it again.
    ownsMaterial_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (!ownsMaterial_) {
        // With no shared material, a default one is created, so the result is not null.
        material_ =
            material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return material_;
}

}  // namespace engine
