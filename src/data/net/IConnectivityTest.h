#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "src/data/net/ConnectivityStatus.h"

namespace NuvUtils::Data {

// One probe of the connectivity check: it runs on its own and reports once through
// TestComplete, possibly from a thread of its own.
class IConnectivityTest {
  public:
    virtual ~IConnectivityTest() = default;
    // One answer of an authoritative test is enough to count the device as online.
    virtual bool IsAuthorititive() const = 0;
    // NOT_CHECKED until the test has reported, then CONNECTED or NOT_CONNECTED.
    virtual ConnectivityStatus Result() const = 0;
    // Raised once with the test itself when it has an answer. Listeners must be added before
    // DoTest runs and must be safe to call from any thread.
    virtual engine::Event<IConnectivityTest&>& TestComplete() = 0;
    // The routine that starts the test, for the caller to run on one of its components.
    virtual engine::Routine DoTest() = 0;
};

}  // namespace NuvUtils::Data
