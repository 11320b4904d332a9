#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace NuvUtils::Interface {

// Development tool: on the scene list, shows how the last game ended (green for a good end,
// red otherwise); the first time in a run it also sets up the settings and the layer volumes
// that the start-up would have set.
class DebugBuildStateIndicator : public engine::Component {
  public:
    DebugBuildStateIndicator() = default;
    DebugBuildStateIndicator(const DebugBuildStateIndicator&) = default;

    engine::Ref<engine::SpriteRenderer> sRenderer;

    // True until the first indicator of the run has started.
    static bool firstConstruct();
    static void firstConstruct(bool value);

    void Start() override;

  private:
    static void setUpSettings();
};

}  // namespace NuvUtils::Interface
