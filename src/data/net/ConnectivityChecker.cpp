#include "src/data/net/ConnectivityChecker.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace NuvUtils::Data {
namespace {
// The status lives for the whole run; a reset between tests starts again from NOT_CHECKED.
struct StatusState {
    ConnectivityStatus status = ConnectivityStatus::NOT_CHECKED;
    engine::Event<ConnectivityStatus> stateChanged;
};

StatusState& state() {
    return engine::StaticSlot<StatusState>::get();
}
}  // namespace

ConnectivityStatus ConnectivityChecker::Status() {
    return state().status;
}

void ConnectivityChecker::Status(ConnectivityStatus value) {
    state().status = value;
}

engine::Event<ConnectivityStatus>& ConnectivityChecker::StateChanged() {
    return state().stateChanged;
}

void ConnectivityChecker::DispatchChangeEvent() {
    ConnectivityStatus status = state().status;
    engine::Debug::Log(std::string("ConnectivityChecker complete, status: ") + ToString(status));
    state().stateChanged.invoke(status);
}

}  // namespace NuvUtils::Data
