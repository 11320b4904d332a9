#include "src/data/net/ConnectivityChecker.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "src/common/ProductSettings.h"
#include "src/data/net/HTTPConnectivityTester.h"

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

namespace {
bool disabledByArgument() {
    const auto& args = engine::Application::commandLineArgs();
    return std::find(args.begin(), args.end(), "disable_connectivity") != args.end();
}

bool disabledByFile() {
    std::error_code ec;
    const std::string documents = engine::Application::documentsPath();
    return std::filesystem::exists(documents + "/nuv_disable_connectivity", ec) ||
           std::filesystem::exists(documents + "/nuv_disable_connectivity.txt", ec);
}
}  // namespace

void ConnectivityChecker::CheckInternet() {
    if (Status() == ConnectivityStatus::CHECKING) {
        return;
    }
    engine::GameObject& host = engine::GameObject::Create("INTERNET_CHECKER");
    engine::DontDestroyOnLoad(host);
    host.AddComponent<ConnectivityChecker>();
    Status(ConnectivityStatus::CHECKING);
    DispatchChangeEvent();
}

void ConnectivityChecker::Start() {
    bool first = true;
    for (const char* setting : ADDRESS_SETTINGS) {
        std::string url = ProductSettings::GetString(setting).value_or("");
        Testers.push_back(std::make_unique<HTTPConnectivityTester>(url, first));
        first = false;
    }
    for (auto& test : Testers) {
        // Runs on the test's thread.
        test->TestComplete().add([this](IConnectivityTest&) {
            std::lock_guard lock(Lock);
            ++RecivedAnswers;
        });
    }
    for (auto& test : Testers) {
        StartCoroutine(test->DoTest());
    }
}

void ConnectivityChecker::Update() {
    if (IsComplete || answers() < static_cast<int>(Testers.size())) {
        return;
    }
    IsComplete = true;
    Status(GetFinalInternetStatus());
    DispatchChangeEvent();
    engine::Destroy(&gameObject());
}

void ConnectivityChecker::OnDestroy() {
    if (IsComplete) {
        return;
    }
    IsComplete = true;
    // The tests stop calling back before the status changes hands.
    Testers.clear();
    if (Status() != ConnectivityStatus::CHECKING) {
        return;
    }
    engine::Debug::Log("ConnectivityChecker stopped before every test answered");
    Status(ConnectivityStatus::NOT_CONNECTED);
    DispatchChangeEvent();
}

int ConnectivityChecker::answers() const {
    std::lock_guard lock(Lock);
    return RecivedAnswers;
}

ConnectivityStatus ConnectivityChecker::GetFinalInternetStatus() const {
    bool byArgument = disabledByArgument();
    if (byArgument || disabledByFile()) {
        engine::Debug::Log(byArgument ? "Disable connectivitiy verification (Arg)!"
                                      : "Disable connectivitiy verification (File)!");
        engine::Debug::Log("ConnectivityChecker is disabled, will give success!");
        return ConnectivityStatus::CONNECTED;
    }
    int connected = 0;
    for (const auto& test : Testers) {
        if (test->Result() != ConnectivityStatus::CONNECTED) {
            continue;
        }
        ++connected;
        if (test->IsAuthorititive()) {
            engine::Debug::Log("Conectivity checker found authorititive connection");
            return ConnectivityStatus::CONNECTED;
        }
    }
    ConnectivityStatus status = connected >= 0.5 * static_cast<double>(Testers.size())
                                    ? ConnectivityStatus::CONNECTED
                                    : ConnectivityStatus::NOT_CONNECTED;
    engine::Debug::Log("ConnectivityChecker final status: " + std::string(ToString(status)) +
                       " with " + std::to_string(connected) + " connected");
    return status;
}

}  // namespace NuvUtils::Data
