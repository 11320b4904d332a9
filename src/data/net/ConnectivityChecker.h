#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/data/net/ConnectivityStatus.h"

namespace NuvUtils::Data {

// Owner of the process-wide online status. The status and its change event are class-wide so
// that readers (the navigator, the menus) work before and between checks; the check itself
// runs as a component on its own scene object.
class ConnectivityChecker : public engine::Component {
  public:
    // The current status; NOT_CHECKED until the first check starts. Never blocks and never
    // starts a check.
    static ConnectivityStatus Status();
    // Sets the status without telling anyone (DispatchChangeEvent does that).
    static void Status(ConnectivityStatus value);
    // Listeners of status changes, called on the main thread with the new status.
    static engine::Event<ConnectivityStatus>& StateChanged();
    // Logs the current status and raises StateChanged with it.
    static void DispatchChangeEvent();
};

}  // namespace NuvUtils::Data
