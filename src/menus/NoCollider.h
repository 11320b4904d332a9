#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Interface {

// Takes its object out of pointer hits: every 2D collider on it is switched off when it wakes.
class NoCollider : public engine::Component {
  public:
    NoCollider() = default;
    NoCollider(const NoCollider&) = default;

    void Awake() override;
};

}  // namespace NuvUtils::Interface
