/*
 * Draws named polylines as chains of LineRenderer children, each grown by a tween.
 * DrawLineAnimated checks and records the name, then starts the drawSegments coroutine, which
 * waits for each tween before the next segment and finally raises OnLineDrawComplete.
 */
#include "src/games/LineDrawer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"

namespace NuvUtils::Games {

namespace {
constexpr engine::Color kLineColor{0, 1, 0, 1};
}

void LineDrawer::DrawLineAnimated(const std::vector<engine::Vector3>& points,
                                  const std::string& name,
                                  std::shared_ptr<engine::Material> material) {
    if (std::find(usedNames.begin(), usedNames.end(), name) != usedNames.end()) {
        engine::Debug::LogError("Line with name: " + name + " allready exists!", this);
        return;
    }
    // Recorded before drawing starts, so the same name is refused even while its first polyline is
    // still growing.
    usedNames.push_back(name);
    if (material) {
        lineMaterial = std::move(material);
    }
    StartCoroutine(drawSegments(points, name));
}

// Takes its arguments by value because the coroutine outlives the caller's references. Three
// points give Line1 and Line2 in about one second; with fewer than two points no segment is made
// and completion is still reported.
engine::Routine LineDrawer::drawSegments(std::vector<engine::Vector3> points, std::string name) {
    engine::Debug::Log("Start drawing lines!");
    for (size_t i = 1; i < points.size(); ++i) {
        auto& segment = engine::GameObject::Create("Line" + std::to_string(i), &transform());
        auto& line = segment.AddComponent<engine::LineRenderer>();
        line.positionCount(2);
        line.widthMultiplier = 0.5f;
        line.startColor = kLineColor;
        line.endColor = kLineColor;
        line.numCapVertices = 10;
        line.sharedMaterial(lineMaterial);
        line.sortingLayerName("foreground2");
        line.sortingOrder = 5;
        line.SetPosition(0, points[i - 1]);
        // Both ends start on the same point, so the segment has no length until the tween moves
        // this one.
        line.SetPosition(1, points[i - 1]);
        engine::LineRenderer* target = &line;
        engine::Tween grow = engine::Tweens::To(
                                 &line, [target] { return target->GetPosition(1); },
                                 [target](engine::Vector3 end) { target->SetPosition(1, end); },
                                 points[i], kSegmentSeconds)
                                 .SetEase(engine::Ease::Linear);
        co_await grow.WaitForCompletion();
    }
    OnLineDrawComplete.invoke(this, name);
}

}  // namespace NuvUtils::Games
