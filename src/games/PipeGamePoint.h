#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "src/games/LineDrawer.h"
#include "src/games/PipeElement.h"
#include "src/games/PipeElementGrid.h"

namespace NuvUtils::Games {

class PipeLevel;

// A station of a pipe level. After every turn it follows the channel from its start contact
// through the grid; a channel that reaches the end station is reported, and a good one is
// drawn as a line.
class PipeGamePoint : public engine::Component {
  public:
    PipeGamePoint() = default;
    PipeGamePoint(const PipeGamePoint&) = default;

    // Scene.
    engine::Ref<PipeLevel> _pipeLevelManager;
    engine::Ref<PipeElementGrid> _atachedGrid;
    engine::Ref<LineDrawer> _lineDrawer;
    engine::Ref<engine::BoxCollider2D> startPoint;
    engine::Ref<engine::BoxCollider2D> endPoint;
    engine::Ref<PipeElement> firstPipe;

    // A check found a complete route: whether it starts at the right station, and for a good
    // one the points of the character's path.
    engine::Event<bool, std::vector<engine::Vector3>> OnCheck;
    // The line along a good route has been drawn.
    engine::Event<> OnComplete;

    // State.
    std::vector<engine::Ref<PipeElement>> endPoints;
    bool pathIsComplete = false;
    bool _badIsConnected = false;
    std::vector<engine::Ref<PipeElement>> pipeRouteList;

    void Start() override;

    // Follows the route from the start station and reports a complete one.
    void CheckPath();

  private:
    PipeElementGrid* grid();
    // Walks the grid from the first piece; true when the walk reached the end station.
    bool followRoute();
    // The neighbour of `cell` whose shown pipe has an opening touching `exit`.
    std::optional<PipePathCollision> nextContact(PipeElement& cell,
                                                 const engine::BoxCollider2D* exit);
    bool isEndCell(const PipeElement& cell) const;
    std::vector<engine::Vector3> routePositions() const;
    void LineDrawComplete(LineDrawer* line, std::string name);
};

}  // namespace NuvUtils::Games
