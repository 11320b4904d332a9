/*
 * Traces the pipe channel from a station's start collider cell by cell until a piece touches the
 * end collider. Each step takes the exit of the current shape, looks for a neighbour with an
 * opening there, and uses that opening as the next entrance. CheckPath turns the result into a
 * report: the first piece's flag decides between right and wrong station. A good route is also
 * drawn as a line, whose completion raises OnComplete. `pipeRouteList` holds the latest walk and
 * is rebuilt by each check.
 */
#include "src/games/PipeGamePoint.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "src/games/PipeLevel.h"

namespace NuvUtils::Games {

void PipeGamePoint::Start() {
    // Every grid cell is entered as a possible end, so in practice the contact with `endPoint`
    // decides where a route ends.
    endPoints.clear();
    if (PipeElementGrid* cells = grid()) {
        for (PipeElement* cell : cells->GetEnumerator()) {
            endPoints.emplace_back(cell);
        }
    }
    if (_lineDrawer) {
        _lineDrawer->OnLineDrawComplete.add(this, &PipeGamePoint::LineDrawComplete);
    }
    CheckPath();
}

PipeElementGrid* PipeGamePoint::grid() {
    // Looked up when first needed and then kept, so a station without a grid set in the scene
    // still finds the one below its level.
    if (!_atachedGrid && _pipeLevelManager) {
        _atachedGrid = _pipeLevelManager->GetComponentInChildren<PipeElementGrid>(true);
    }
    return _atachedGrid.get();
}

void PipeGamePoint::CheckPath() {
    // Colliders follow the latest turns only once the world has taken them over.
    engine::Physics2D::SyncTransforms();
    if (!followRoute()) {
        pathIsComplete = false;
        return;
    }
    pathIsComplete = true;
    engine::Debug::Log("Path terminates at end station");
    if (!firstPipe->_startsFromGoodStation) {
        // A wrong route stays complete while the player turns unrelated pieces. The flag lets it
        // be reported once; followRoute clears it when the route breaks.
        if (!_badIsConnected) {
            _badIsConnected = true;
            OnCheck.invoke(false, {});
        }
        return;
    }
    std::vector<engine::Vector3> positions = routePositions();
    // Reported before the line starts, so the listener can lock touches first.
    OnCheck.invoke(true, positions);
    if (_lineDrawer) {
        _lineDrawer->DrawLineAnimated(positions, "line");
    }
}

// Fills `pipeRouteList` as it goes, so after a failure the list holds the cells reached before the
// break. Nothing but a completed route returns true, and then the list has at least two cells,
// because the end contact is tested on cells added after the first.
bool PipeGamePoint::followRoute() {
    pipeRouteList.clear();
    Pipe* first = firstPipe ? firstPipe->activePipe.get() : nullptr;
    std::optional<PipePathCollision> start =
        first ? first->getColision(startPoint.get()) : std::nullopt;
    if (!start || first->colliders.empty()) {
        engine::Debug::Log("Path terminates at first  pipe");
        // A route broken at its first piece is broken too: completed anew, it is reported anew.
        _badIsConnected = false;
        return false;
    }
    pipeRouteList.emplace_back(firstPipe.get());
    const Pipe::ColliderPair& firstPair = first->colliders.front();
    engine::BoxCollider2D* firstExit =
        start->collider.get() == firstPair.col1.get() ? firstPair.col2.get() : firstPair.col1.get();
    // Null on the first step, since the first piece was entered from the station and not from a
    // cell. getExitCollider then returns null and `firstExit` takes its place.
    engine::BoxCollider2D* entrance = nullptr;
    // Every channel of every cell can be passed once; a longer walk is going round in circles.
    size_t longest = 1;
    if (PipeElementGrid* cells = grid()) {
        for (const PipeElement* cell : cells->GetEnumerator()) {
            // A piece with two channels counts twice because a route may cross it twice. Four
            // cells with one channel each give 1 + 4 = 5: once the list holds five entries without
            // an end, the next step gives up.
            longest += cell && cell->activePipe
                           ? std::max<size_t>(1, cell->activePipe->colliders.size())
                           : 1;
        }
    }
    while (true) {
        PipeElement& last = *pipeRouteList.back();
        engine::BoxCollider2D* exit =
            last.activePipe ? last.activePipe->getExitCollider(entrance, false) : nullptr;
        if (!exit) {
            exit = firstExit;
        }
        std::optional<PipePathCollision> contact = nextContact(last, exit);
        PipeElement* next = contact ? contact->target->parentElement() : nullptr;
        if (!next || pipeRouteList.size() >= longest) {
            engine::Debug::Log("Path terminates wrong:" + last.name() + " (PipeElement)");
            _badIsConnected = false;
            return false;
        }
        // The opening that was touched becomes the entrance, which selects the channel followed
        // through the next piece.
        entrance = contact->collider.get();
        pipeRouteList.emplace_back(next);
        if (isEndCell(*next) && next->activePipe && next->activePipe->getColision(endPoint.get())) {
            return true;
        }
        // Passing a piece that is not the last keeps a reported wrong route reported: only a
        // break (above) lets the same route cost a life again.
    }
}

std::optional<PipePathCollision> PipeGamePoint::nextContact(PipeElement& cell,
                                                            const engine::BoxCollider2D* exit) {
    PipeElementGrid* cells = grid();
    if (!cells || !exit) {
        return std::nullopt;
    }
    const GameUtil::GridPoint position = cells->getPositionOfDirectChild(&cell);
    // The position (-1, -1) stands for a cell that has no place in the grid, so there are no
    // neighbours to search.
    if (position == GameUtil::GridPoint(-1, -1)) {
        return std::nullopt;
    }
    for (const GameUtil::GridPoint& around : cells->getNeighbors(position, false)) {
        PipeElement* neighbour = cells->getChild(around);
        if (!neighbour || !neighbour->activePipe) {
            continue;
        }
        // The first neighbour with a touching opening wins; later ones are not looked at.
        if (auto contact = neighbour->activePipe->getColision(exit)) {
            return contact;
        }
    }
    return std::nullopt;
}

bool PipeGamePoint::isEndCell(const PipeElement& cell) const {
    return std::any_of(endPoints.begin(), endPoints.end(),
                       [&cell](const auto& end) { return end.get() == &cell; });
}

// Only valid after followRoute returned true, as it reads `startPoint` and the last cell
// unchecked. Three cells give five points: the start, the three cells, and the last cell's `_end`
// or, without one, its own position again.
std::vector<engine::Vector3> PipeGamePoint::routePositions() const {
    std::vector<engine::Vector3> positions;
    positions.push_back(startPoint->transform().position());
    for (const auto& cell : pipeRouteList) {
        positions.push_back(cell->transform().position());
    }
    const PipeElement& last = *pipeRouteList.back();
    positions.push_back(last._end ? last._end->position() : last.transform().position());
    return positions;
}

void PipeGamePoint::LineDrawComplete(LineDrawer*, std::string) {
    OnComplete.invoke();
}

}  // namespace NuvUtils::Games
