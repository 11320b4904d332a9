/*
 * Answers the geometric questions a route walk asks of one pipe shape: which opening touches a
 * given collider, and by which opening a route goes on. Both answers come from `colliders`, where
 * the two members of a pair are the ends of one channel. A walker passes the collider it found as
 * the next entrance, so colliders are compared by identity and not by place.
 */
#include "src/games/Pipe.h"

#include "engine/core/Transform.h"
#include "src/games/PipeElement.h"

namespace NuvUtils::Games {

PipeElement* Pipe::parentElement() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<PipeElement>() : nullptr;
}

bool Pipe::touches(const engine::BoxCollider2D& a, const engine::BoxCollider2D& b) {
    const engine::Bounds first = a.bounds();
    const engine::Bounds second = b.bounds();
    const engine::Vector3 lo1 = first.min(), hi1 = first.max();
    const engine::Vector3 lo2 = second.min(), hi2 = second.max();
    return lo1.x <= hi2.x && lo2.x <= hi1.x && lo1.y <= hi2.y && lo2.y <= hi1.y && lo1.z <= hi2.z &&
           lo2.z <= hi1.z;
}

std::optional<PipePathCollision> Pipe::getColision(const engine::BoxCollider2D* coll) const {
    if (!coll) {
        return std::nullopt;
    }
    for (const ColliderPair& pair : colliders) {
        for (const auto& opening : {pair.col1, pair.col2}) {
            if (opening && touches(*opening, *coll)) {
                return PipePathCollision{opening, const_cast<Pipe*>(this)};
            }
        }
    }
    return std::nullopt;
}

engine::BoxCollider2D* Pipe::getExitCollider(const engine::BoxCollider2D* entrance,
                                             bool isEndPipe) const {
    if (isEndPipe) {
        return colliders.empty() ? nullptr : colliders.front().col1.get();
    }
    if (!entrance) {
        return nullptr;
    }
    // A channel works in both directions: entered at col1 it is left at col2, and the reverse.
    for (const ColliderPair& pair : colliders) {
        if (pair.col1.get() == entrance) {
            return pair.col2.get();
        }
        if (pair.col2.get() == entrance) {
            return pair.col1.get();
        }
    }
    return nullptr;
}

}  // namespace NuvUtils::Games
