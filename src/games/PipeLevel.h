#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/events/MouseEventType.h"
#include "src/games/PipeElementGrid.h"
#include "src/games/PipeGamePoint.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// One level of the pipe game: its grid of pieces, turned a quarter on each touch, and the
// station whose route decides it.
class PipeLevel : public engine::Component {
  public:
    PipeLevel() = default;
    PipeLevel(const PipeLevel&) = default;

    // Scene.
    engine::Ref<PipeGamePoint> _goodTarget;
    engine::Ref<PipeElementGrid> _atachedGrid;
    // Seconds the character takes along the route.
    float bubuMoveSpeed = 5.4f;

    // The station's route checks, with the station's picture.
    engine::Event<bool, std::vector<engine::Vector3>, Visual::ObjectSequence*> OnPathCheck;
    // A piece was turned.
    engine::Event<> OnPipeClick;
    // The line along the good route has been drawn.
    engine::Event<> OnLevelCompleteAction;

    bool canClick = true;

    // The level is set up as soon as it exists, before its station checks the route for the
    // first time, so that the check sees the turned pieces and its result is heard.
    void Awake() override;

    // Pointer listener of every cell.
    void PipeClick(PipeElement* target, Events::MouseEventType type);

    // The grid's cells, in grid order.
    std::vector<PipeElement*> cells();

    // The level's other stations: routes from them are checked and relayed like the good
    // target's, so that a route from a wrong station is heard. Found when the level wakes.
    std::vector<engine::Ref<PipeGamePoint>> _otherTargets;

  private:
    static void turn(PipeElement& cell, float degrees);
    void listenTo(PipeGamePoint& station);
    void relayComplete();
};

}  // namespace NuvUtils::Games
