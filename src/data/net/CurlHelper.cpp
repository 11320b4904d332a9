#include "src/data/net/CurlHelper.h"

#include <cctype>
#include <cstdlib>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "src/common/ProductSettings.h"
#include "src/data/net/APIClient.h"
#include "src/data/net/ChildProcess.h"
#include "src/data/net/CurlProgress.h"
#include "src/data/net/StandaloneRoutineHelper.h"

namespace NuvUtils::Data {
namespace fs = std::filesystem;

namespace {
struct ToolState {
    std::string curlBin;
};

ToolState& tool() {
    return engine::StaticSlot<ToolState>::get();
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) {
        return std::nullopt;
    }
    std::string folders(path);
    size_t start = 0;
    while (start <= folders.size()) {
        size_t colon = folders.find(':', start);
        std::string folder =
            folders.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!folder.empty()) {
            std::string candidate = folder + "/" + name;
            if (isFile(candidate)) {
                return candidate;
            }
        }
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    return std::nullopt;
}

bool startsWithNoCase(const std::string& url, const char* prefix) {
    std::string p(prefix);
    if (url.size() < p.size()) {
        return false;
    }
    for (size_t i = 0; i < p.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) {
            return false;
        }
    }
    return true;
}

constexpr const char* kBusy = "[UPDATE]A download is already running";

// Only web addresses go to the tool: it would also read local files and other schemes.
bool isWebAddress(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

std::string joinForLog(const std::vector<std::string>& arguments) {
    std::string line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        // The target path is shown quoted, as a command line would carry it.
        bool isTarget = i > 0 && arguments[i - 1] == "-o";
        line += isTarget ? "\"" + arguments[i] + "\"" : arguments[i];
    }
    return line;
}

CurlState stateForExit(int code) {
    switch (code) {
        case 0:
            return CurlState::COMPLETED;
        case 6:  // the host name could not be resolved
            return CurlState::NETWORK_ERROR;
        default:
            return CurlState::CURL_ERROR;
    }
}
}  // namespace

const char* ToString(CurlState state) {
    switch (state) {
        case CurlState::NOT_STARTED:
            return "NOT_STARTED";
        case CurlState::WORKING:
            return "WORKING";
        case CurlState::COMPLETED:
            return "COMPLETED";
        case CurlState::NETWORK_ERROR:
            return "NETWORK_ERROR";
        case CurlState::LOCAL_ERROR:
            return "LOCAL_ERROR";
        case CurlState::CURL_ERROR:
            return "CURL_ERROR";
    }
    return "UNKNOWN";
}

std::string CurlHelper::CurlBin() {
    return tool().curlBin;
}

void CurlHelper::CurlBin(std::string value) {
    tool().curlBin = std::move(value);
}

CurlHelper::CurlHelper() {
    std::error_code ec;
    CurlBin(fs::absolute(fs::current_path(ec) / "Tools" / "curl.exe", ec).string());
}

CurlHelper::~CurlHelper() {
    if (quitToken_ != 0) {
        engine::Application::quitting().remove(quitToken_);
    }
    if (engine::GameObject* monitor = monitor_.get()) {
        engine::DestroyImmediate(monitor);
    }
    process_.reset();
}

std::optional<std::string> CurlHelper::ToolPath() {
    if (isFile(CurlBin())) {
        return CurlBin();
    }
    if (auto configured = ProductSettings::GetString(TOOL_SETTING);
        configured && !configured->empty()) {
        return isFile(*configured) ? configured : std::nullopt;
    }
    return findOnPath("curl");
}

bool CurlHelper::AllowsPlainHttp() {
    return startsWithNoCase(ProductSettings::GetString(APIClient::BASE_URL_SETTING).value_or(""),
                            "http://");
}

std::vector<std::string> CurlHelper::Arguments(const std::string& url, const std::string& target) {
    const std::string protocols = AllowsPlainHttp() ? "=http,https" : "=https";
    return {"-q",    "-g", "--proto", protocols, "--proto-redir", protocols, "-C",
            "-",     "-L", "--retry", "3",       "--retry-delay", "0",       "--fail",
            "--url", url,  "-o",      target};
}

bool CurlHelper::IsNormalState() const {
    return state_ == CurlState::NOT_STARTED || state_ == CurlState::WORKING ||
           state_ == CurlState::COMPLETED;
}

void CurlHelper::State(CurlState value) {
    state_ = value;
    StateChanged.invoke(*this);
}

void CurlHelper::Download(const std::string& url,
                          const std::optional<std::filesystem::path>& localFile, bool debug) {
    if (IsBusy()) {
        engine::Debug::LogError(kBusy);
        return;
    }
    Init(url, localFile);
    Download(debug);
}

void CurlHelper::Init(const std::string& url,
                      const std::optional<std::filesystem::path>& localFile) {
    if (IsBusy()) {
        engine::Debug::LogError(kBusy);
        return;
    }
    Url = url;
    TargetFile = localFile;
    PrepareTargetFile(localFile);
}

void CurlHelper::PrepareTargetFile(const std::optional<std::filesystem::path>& localFile) {
    if (!ToolPath()) {
        engine::Debug::LogError("[UPDATE]Curl not found");
        return;
    }
    if (!localFile) {
        State(CurlState::LOCAL_ERROR);
        return;
    }
    std::error_code ec;
    fs::path full = fs::absolute(*localFile, ec);
    if (full.has_parent_path() && !fs::exists(full.parent_path(), ec)) {
        fs::create_directories(full.parent_path(), ec);
    }
    if (fs::exists(full, ec)) {
        if (!fs::remove(full, ec) || ec) {
            State(CurlState::LOCAL_ERROR);
            engine::Debug::LogError("[UPDATE]Local file " + full.string() +
                                    " already exists and delete failed!");
        }
    }
}

void CurlHelper::Download(bool debug) {
    if (IsBusy()) {
        engine::Debug::LogError(kBusy);
        return;
    }
    if (!isWebAddress(Url) || (!AllowsPlainHttp() && !startsWithNoCase(Url, "https://"))) {
        engine::Debug::LogError(AllowsPlainHttp()
                                    ? "[UPDATE]Only http and https addresses can be downloaded"
                                    : "[UPDATE]Only https addresses can be downloaded");
        State(CurlState::LOCAL_ERROR);
        return;
    }
    State(CurlState::WORKING);
    std::error_code ec;
    std::string target = TargetFile ? fs::absolute(*TargetFile, ec).string() : std::string();
    std::vector<std::string> arguments = Arguments(Url, target);
    if (debug) {
        engine::Debug::Log("[UPDATE]Running curl with arguments: .\\Tools\\curl.exe " +
                           joinForLog(arguments));
    }
    // A tool of an earlier download goes first (its reader calls back into this object).
    process_.reset();
    std::optional<std::string> program = ToolPath();
    if (program && TargetFile) {
        process_ = ChildProcess::Start(*program, arguments,
                                       [this](const std::string& line) { OnErrorLine(line); });
    }
    if (!process_) {
        engine::Debug::LogError("[UPDATE]Curl process failed to start");
        State(CurlState::LOCAL_ERROR);
        return;
    }
    CurrentLocalFile = target;
    if (quitToken_ == 0) {
        quitToken_ = engine::Application::quitting().add([this] {
            if (process_ && !process_->HasExited()) {
                process_->Kill();
            }
        });
    }
    startMonitor();
}

void CurlHelper::startMonitor() {
    auto monitor = [](CurlHelper* self, std::weak_ptr<bool> alive) -> StepRoutine {
        for (;;) {
            if (alive.expired() || !self->process_) {
                co_return;
            }
            if (self->process_->HasExited()) {
                // Listeners of StateChanged may drop this helper: nothing touches it afterwards.
                self->State(stateForExit(self->process_->ExitCode()));
                co_return;
            }
            co_yield nullptr;
        }
    };
    engine::GameObject& host = engine::GameObject::Create("CURL_MONITOR");
    monitor_ = engine::Ref<engine::GameObject>(&host);
    StandaloneRoutineHelper::StartRoutine(monitor(this, alive_), host,
                                          StandaloneRoutineHelper::DestroyMode::DELAYED, false);
}

void CurlHelper::OnErrorLine(const std::string& line) {
    // Only called while the tool runs (see ChildProcess).
    std::string trimmed = CurlProgress::Trim(line);
    try {
        std::optional<CurlProgress> progress = CurlProgress::Parse(trimmed);
        if (!progress) {
            return;
        }
        if (progress->eta) {
            ETAChanged.invoke(*this, *progress->eta);
        }
        if (progress->percent > 0) {
            Progress.invoke(*this, progress->percent);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError("[UPDATE]Error parsing curl progress: " + trimmed);
        engine::Debug::LogException(e);
    }
}

void CurlHelper::Cancel() {
    bool running = process_ && !process_->HasExited();
    if (running) {
        engine::Debug::Log("[UPDATE]Killing curl process");
        process_->Kill();
    }
    std::error_code ec;
    if (process_ && !running && !CurrentLocalFile.empty() && fs::exists(CurrentLocalFile, ec)) {
        engine::Debug::Log("[UPDATE]Cleaning up file after canceling download: " +
                           CurrentLocalFile);
        if (!fs::remove(CurrentLocalFile, ec) || ec) {
            engine::Debug::Log("[UPDATE]Failed to clean up file after canceling download: " +
                               CurrentLocalFile);
        }
    } else {
        engine::Debug::Log(
            "[UPDATE]Curl process is null or has already exited, no need to clean up file: " +
            CurrentLocalFile);
    }
}

}  // namespace NuvUtils::Data
