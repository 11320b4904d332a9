#pragma once

#include <string>

namespace engine {

// Module-wide controls of web requests.
class WebRequests {
  public:
    // Delivers finished transfers to their requests and raises their completion events. The
    // module runs this at the start of every frame; tests call it directly.
    static void pollNow();
    // Requests sent and not yet delivered.
    static int activeCount();
    // Test helper: trust the authorities in the PEM file `path` instead of the system's store
    // (verification itself stays on). An empty path returns to the system's store.
    static void trustCertificatesForTesting(const std::string& path);
};

}  // namespace engine
