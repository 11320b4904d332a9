/*
 * Prepares a level and turns clicks on its pieces into route checks. Awake gives the cells a
 * random quarter turn and a click listener, then subscribes to the stations. A click turns one
 * piece, lets the stations follow their routes, and announces the turn. Station results pass
 * through to the level's own events, so the game need not know the stations.
 */
#include "src/games/PipeLevel.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "src/games/PipeElementEvent.h"
#include "src/visual/TransformExtension.h"

namespace NuvUtils::Games {

std::vector<PipeElement*> PipeLevel::cells() {
    if (!_atachedGrid) {
        return {};
    }
    // The grid may not have read its rows yet when the level wakes first.
    if (_atachedGrid->grid.empty()) {
        _atachedGrid->SetupGrid();
    }
    return _atachedGrid->GetEnumerator();
}

void PipeLevel::Awake() {
    for (PipeElement* cell : cells()) {
        if (!cell) {
            continue;
        }
        auto& events = cell->gameObject().AddComponent<PipeElementEvent>();
        events.MouseEvent.add(this, &PipeLevel::PipeClick);
        // Turns are whole multiples of 90 degrees, as on a click, so a piece can reach each of its
        // positions by clicking.
        turn(*cell, 90.0f * static_cast<float>(engine::Random::Range(0, 4)));
    }
    if (_goodTarget) {
        listenTo(*_goodTarget);
        _goodTarget->OnComplete.add(this, &PipeLevel::relayComplete);
    }
    _otherTargets.clear();
    for (PipeGamePoint* station : GetComponentsInChildren<PipeGamePoint>(true)) {
        // The good target may be among the children too; a second subscription would relay its
        // routes twice.
        if (station != _goodTarget.get()) {
            _otherTargets.emplace_back(station);
            listenTo(*station);
        }
    }
}

void PipeLevel::listenTo(PipeGamePoint& station) {
    engine::Ref<PipeGamePoint> from = &station;
    // The station's own picture is added here because OnCheck does not carry it; without an
    // ObjectSequence on the station the listener gets null.
    station.OnCheck.add(this, [this, from](bool goodPath, std::vector<engine::Vector3> positions) {
        OnPathCheck.invoke(goodPath, std::move(positions),
                           from ? from->GetComponent<Visual::ObjectSequence>() : nullptr);
    });
}

void PipeLevel::turn(PipeElement& cell, float degrees) {
    engine::Transform& t = cell.transform();
    Visual::TransformExtension::set2DRotation(
        t, Visual::TransformExtension::get2DRotation(t) + degrees);
}

void PipeLevel::PipeClick(PipeElement* target, Events::MouseEventType type) {
    if (type != Events::MouseEventType::CLICK || !canClick || !target) {
        return;
    }
    turn(*target, 90.0f);
    if (_goodTarget) {
        _goodTarget->CheckPath();
    }
    for (const auto& station : _otherTargets) {
        // `canClick` is read again for each station: a good route found a moment ago may have
        // cleared it through the game's listener, and a wrong station must not cost a life after
        // that.
        if (station && canClick) {
            station->CheckPath();
        }
    }
    // Raised after the checks, so listeners hear of the route before they hear of the turn.
    OnPipeClick.invoke();
}

void PipeLevel::relayComplete() {
    OnLevelCompleteAction.invoke();
}

}  // namespace NuvUtils::Games
