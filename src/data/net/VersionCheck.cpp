/*
 * Compares the installed version with the one the service names and hands the outcome to a
 * listener. DoCheckVersion takes one of three paths: an immediate OK on mobile, an error a frame
 * later without a package name, or a request whose answer goes to VersionRecived. The state, last
 * answer and name source are shared between checks, while the listener and done flag belong to
 * one. The shared state is written before the listener runs, so State() already gives the new
 * outcome there.
 */
#include "src/data/net/VersionCheck.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "src/data/net/APIClient.h"

namespace NuvUtils::Data {
namespace {
struct CheckState {
    VersionCheckState state = VersionCheckState::NOT_CHECKED;
    std::optional<APIResponse<ServerVersion>> lastResponse;
    std::function<std::string()> packageName;
};

CheckState& shared() {
    return engine::StaticSlot<CheckState>::get();
}
}  // namespace

const char* ToString(VersionCheckState state) {
    switch (state) {
        case VersionCheckState::NOT_CHECKED:
            return "NOT_CHECKED";
        case VersionCheckState::CHECKING:
            return "CHECKING";
        case VersionCheckState::ERROR:
            return "ERROR";
        case VersionCheckState::OK:
            return "OK";
        case VersionCheckState::NEWER_ON_SERVER:
            return "NEWER_ON_SERVER";
    }
    return "UNKNOWN";
}

VersionCheck::VersionCheck(Version currentVersion)
    : currentStandaloneVersion(std::move(currentVersion)) {}

VersionCheck::~VersionCheck() = default;

VersionCheckState VersionCheck::State() {
    return shared().state;
}

const std::optional<APIResponse<ServerVersion>>& VersionCheck::LastResponse() {
    return shared().lastResponse;
}

void VersionCheck::PackageNameSource(std::function<std::string()> source) {
    shared().packageName = std::move(source);
}

std::string VersionCheck::PackageName() {
    const auto& source = shared().packageName;
    return source ? source() : std::string();
}

bool VersionCheck::AvailableForVersionCheck() {
    return !PackageName().empty();
}

void VersionCheck::DoCheckVersion(engine::Component& parent) {
    // The listener runs before this call returns, so it has to be set beforehand; the last answer
    // stays as it was.
    if (engine::Application::isMobilePlatform()) {
        complete(VersionCheckState::OK);
        return;
    }
    if (!AvailableForVersionCheck()) {
        parent.StartCoroutine(DoVersionCheckError());
        return;
    }
    shared().state = VersionCheckState::CHECKING;
    // The callback tests this token before it uses `this`, since an answer may arrive after the
    // check was destroyed.
    std::weak_ptr<bool> alive = alive_;
    APIClient::Instance().GetAppVersion(
        PackageName(),
        [this, alive](APIResponse<ServerVersion> answer) {
            if (!alive.expired()) {
                VersionRecived(answer);
            }
        },
        REQUEST_TIMEOUT);
}

void VersionCheck::VersionRecived(const std::optional<APIResponse<ServerVersion>>& serverVersion) {
    CheckState& s = shared();
    if (!serverVersion) {
        engine::Debug::LogError("[UPDATE]Unexpected null response from server!");
        s.state = VersionCheckState::ERROR;
        APIResponse<ServerVersion> failure;
        failure.Status = APIStatus::ERROR;
        failure.Message = "Unexpected null response from server!";
        s.lastResponse = failure;
        if (VersionCheckComplete) {
            VersionCheckComplete(VersionCheckState::ERROR);
        }
        return;
    }
    s.lastResponse = serverVersion;
    const auto& data = serverVersion->Data;
    // An answer without data or version ends as an error but stays readable through
    // LastResponse(); the error paths leave the done flag alone.
    if (!data || !data->version) {
        engine::Debug::Log("[UPDATE]Invalid response from server!");
        s.state = VersionCheckState::ERROR;
        if (VersionCheckComplete) {
            VersionCheckComplete(VersionCheckState::ERROR);
        }
        return;
    }
    engine::Debug::Log("[UPDATE]Valid response from server!");
    engine::Debug::Log("[UPDATE]Current version: " + currentStandaloneVersion.ToString());
    engine::Debug::Log("[UPDATE]Server version: " + data->version->ToString());
    // Equal versions and an older one on the server both give OK. Installed 1.2 against 1.2.0 on
    // the server gives NEWER_ON_SERVER, as a missing component ranks lowest.
    complete(currentStandaloneVersion < *data->version ? VersionCheckState::NEWER_ON_SERVER
                                                       : VersionCheckState::OK);
}

void VersionCheck::complete(VersionCheckState state) {
    shared().state = state;
    // Taken before the call, because `alive_` itself must not be read once the listener has
    // destroyed this object.
    std::weak_ptr<bool> alive = alive_;
    if (VersionCheckComplete) {
        VersionCheckComplete(state);
    }
    // The listener may have dropped this check.
    if (!alive.expired()) {
        m_IsDone = true;
    }
}

engine::Routine VersionCheck::DoVersionCheckError() {
    // Kept as a local of the coroutine, so the test after the wait reads no member of a check
    // destroyed meanwhile; the shared state becomes ERROR even then.
    std::weak_ptr<bool> alive = alive_;
    co_await engine::NextFrame{};
    shared().state = VersionCheckState::ERROR;
    if (!alive.expired() && VersionCheckComplete) {
        VersionCheckComplete(VersionCheckState::ERROR);
    }
}

}  // namespace NuvUtils::Data
