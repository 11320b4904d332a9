#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Data {

// Marks the scene of the desktop update flow; it has no behaviour of its own.
class StandaloneUpdater : public engine::Component {};

}  // namespace NuvUtils::Data
