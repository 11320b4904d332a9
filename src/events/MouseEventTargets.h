#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {
class GameObject;
}

namespace NuvUtils::Events {

class MouseEventComponent;

// The scene objects that carry pointer event components, each with its live event components
// in component order and its first renderer. The pointer processor ranks hits and delivers
// events through it, so that a hit test does not search the components of every object under
// the pointer.
class MouseEventTargets {
  public:
    // One object with at least one live event component.
    class Target {
      public:
        explicit Target(const engine::GameObject& object) : object_(&object) {}
        // The object carrying the components.
        const engine::GameObject* object() const { return object_; }
        // Its live event components, in component order.
        const std::vector<engine::Ref<MouseEventComponent>>& components() const {
            return components_;
        }
        // The first of them still alive, or null.
        MouseEventComponent* first() const;
        // The object's first renderer (looked up again once the one found is gone), or null.
        engine::Renderer* renderer() {
            if (!renderer_) {
                findRenderer();
            }
            return renderer_.get();
        }

      private:
        friend class MouseEventTargets;
        void findRenderer();
        const engine::GameObject* object_;
        std::vector<engine::Ref<MouseEventComponent>> components_;
        engine::Ref<engine::Renderer> renderer_;
    };

    // An event component came alive / is being destroyed.
    static void add(MouseEventComponent& component);
    static void remove(MouseEventComponent& component);
    // The object's entry, or null when it carries no live event component.
    static Target* find(const engine::GameObject& object);
    // Changes whenever an event component is added or removed; entries found stay valid
    // while it does not.
    static std::uint64_t generation();
};

}  // namespace NuvUtils::Events
