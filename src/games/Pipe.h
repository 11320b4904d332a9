#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "src/games/PipePathCollision.h"

namespace NuvUtils::Games {

class PipeElement;

// The shape a pipe cell shows, with a box collider at each opening of each of its channels.
class Pipe : public engine::Component {
  public:
    // The two openings of one channel through the shape.
    struct ColliderPair {
        engine::Ref<engine::BoxCollider2D> col1;
        engine::Ref<engine::BoxCollider2D> col2;
    };

    Pipe() = default;
    Pipe(const Pipe&) = default;

    // One pair per channel.
    std::vector<ColliderPair> colliders;

    // The cell on the parent object.
    PipeElement* parentElement() const;

    // The first opening (pairs in order, col1 before col2) whose box touches the box of
    // `coll`, or none.
    std::optional<PipePathCollision> getColision(const engine::BoxCollider2D* coll) const;
    // The opening a route leaves by after entering at `entrance` (an end pipe: the first
    // pair's col1), or null when `entrance` is none of this pipe's openings.
    engine::BoxCollider2D* getExitCollider(const engine::BoxCollider2D* entrance,
                                           bool isEndPipe) const;

    // Whether two boxes overlap on all three axes, touching included.
    static bool touches(const engine::BoxCollider2D& a, const engine::BoxCollider2D& b);
};

}  // namespace NuvUtils::Games
