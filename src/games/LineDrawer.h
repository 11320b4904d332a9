#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace NuvUtils::Games {

// Draws a polyline one segment after the other, each segment growing from its first point to
// its second in half a second. Every polyline has a name that may be drawn once.
class LineDrawer : public engine::Component {
  public:
    LineDrawer() = default;
    LineDrawer(const LineDrawer&) = default;

    // Seconds one segment takes to grow.
    static constexpr float kSegmentSeconds = 0.5f;

    // Scene.
    std::shared_ptr<engine::Material> lineMaterial;

    // A polyline has been drawn: the drawer and the polyline's name.
    engine::Event<LineDrawer*, std::string> OnLineDrawComplete;
    // Names of the polylines drawn so far.
    std::vector<std::string> usedNames;

    // Draws `points` under `name`; a given `material` replaces lineMaterial first. A name
    // drawn before is refused with an error.
    void DrawLineAnimated(const std::vector<engine::Vector3>& points, const std::string& name,
                          std::shared_ptr<engine::Material> material = nullptr);

  private:
    engine::Routine drawSegments(std::vector<engine::Vector3> points, std::string name);
};

}  // namespace NuvUtils::Games
