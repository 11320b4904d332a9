#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NuvUtils {

// Starts the platform's online services and reports, exactly once, whether they came up.
class ServicesInit : public engine::Component {
public:
    // Raised once with whether the services are initialised.
    engine::Event<bool> ServicesInitComplete;
    // The event has been raised.
    bool dispatched = false;

    void Start() override;
    void Update() override;

private:
    enum class ServicesState { NOT_STARTED, INITIALISING, INITIALISED, FAILED };
    ServicesState state_ = ServicesState::NOT_STARTED;
};

}  // namespace NuvUtils
