#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/data/net/ConnectivityStatus.h"
#include "src/data/net/IConnectivityTest.h"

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

    // Starts a check on its own object "INTERNET_CHECKER" (kept across scene loads) unless one
    // is running; the status becomes CHECKING at once.
    static void CheckInternet();

    // Product settings holding the six probed addresses, in probing order; the first one is the
    // publisher's own checker and the only authoritative one.
    static constexpr const char* ADDRESS_SETTINGS[] = {
        "connectivityPublisherUrl",  "connectivityGoogleUrl",    "connectivityAppleUrl",
        "connectivityCloudflareUrl", "connectivityMicrosoftUrl", "connectivityUbuntuUrl",
    };

    // Builds the six tests and starts them.
    void Start() override;
    // Once every test has answered: decides, dispatches and removes the checker's object.
    void Update() override;
    // A checker that goes before it decided (its object destroyed, the program quitting) leaves
    // the status NOT_CONNECTED rather than CHECKING with nobody left to end it; its tests'
    // requests are cancelled without waiting for them.
    void OnDestroy() override;
    // The decision from the tests' results and the testing overrides.
    ConnectivityStatus GetFinalInternetStatus() const;

    // Guards RecivedAnswers, which the tests' threads increment.
    mutable std::mutex Lock;
    int RecivedAnswers = 0;
    bool IsComplete = false;
    // Declared last so that the tests go first: once gone, their threads no longer call back.
    std::vector<std::unique_ptr<IConnectivityTest>> Testers;

  private:
    int answers() const;
};

}  // namespace NuvUtils::Data
