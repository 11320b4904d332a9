#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "src/data/net/APIResponse.h"
#include "src/data/net/ServerVersion.h"
#include "src/data/net/Version.h"

namespace engine {
class Component;
}

namespace NuvUtils::Data {

// Outcome of the last version check of the run.
enum class VersionCheckState : int32_t {
    NOT_CHECKED = 0,
    CHECKING = 1,
    ERROR = 2,
    OK = 3,
    NEWER_ON_SERVER = 4,
};

// Name of a state as written in log lines ("NEWER_ON_SERVER", ...).
const char* ToString(VersionCheckState state);

// Compares the installed version with the one the publisher's service names. The outcome is
// class-wide and outlives the checks; a check itself is a plain object of its caller.
class VersionCheck {
  public:
    // Time the desktop check gives the service, in seconds.
    static constexpr float REQUEST_TIMEOUT = 3.0f;

    explicit VersionCheck(Version currentVersion);
    ~VersionCheck();
    VersionCheck(const VersionCheck&) = delete;
    VersionCheck& operator=(const VersionCheck&) = delete;

    // The outcome of the last check; NOT_CHECKED before any.
    static VersionCheckState State();
    // The last answer (or the error envelope made for a missing one); none before any.
    static const std::optional<APIResponse<ServerVersion>>& LastResponse();

    // Where the product's package name comes from (the product configuration sets this when it
    // is created); none gives an empty name.
    static void PackageNameSource(std::function<std::string()> source);
    // The product's package name, as the source gives it now.
    static std::string PackageName();
    // True when the product's package name is not empty.
    static bool AvailableForVersionCheck();

    // Starts a check; `parent` runs the routines this needs. On the phone the check reports OK
    // at once; on desktops the service is asked (or an error is reported a frame later when the
    // product has no package name).
    void DoCheckVersion(engine::Component& parent);
    // Handles the service's answer (none: no answer at all).
    void VersionRecived(const std::optional<APIResponse<ServerVersion>>& serverVersion);
    // Reports ERROR one frame later.
    engine::Routine DoVersionCheckError();

    // True once a check of this object ended with OK or NEWER_ON_SERVER.
    bool IsDone() const { return m_IsDone; }

    // Called with each outcome; may be empty.
    std::function<void(VersionCheckState)> VersionCheckComplete;
    // The installed version.
    const Version currentStandaloneVersion;

  private:
    void complete(VersionCheckState state);

    bool m_IsDone = false;
    // Lets callbacks that outlive this object notice that it went away.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace NuvUtils::Data
