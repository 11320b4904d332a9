#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace NuvUtils::Data {

class ChildProcess;

// Where a download by the external tool stands.
enum class CurlState : int32_t {
    NOT_STARTED = 0,
    WORKING = 1,
    COMPLETED = 2,
    NETWORK_ERROR = 3,
    LOCAL_ERROR = 4,
    CURL_ERROR = 5,
};

// Name of a state as written in log lines ("COMPLETED", ...).
const char* ToString(CurlState state);

// Downloads one large file (an update package) with the external tool curl, which resumes
// partial files, follows redirects and retries by itself. The tool's progress meter becomes
// Progress and ETAChanged events (raised on the thread that reads the tool's output); its exit
// becomes the final State (on the main thread).
class CurlHelper {
  public:
    // Product setting with the tool's path, used when the tool is not beside the program.
    static constexpr const char* TOOL_SETTING = "curlPath";

    // The tool beside the program: the working folder's "Tools/curl.exe", made absolute. Every
    // constructor sets it.
    static std::string CurlBin();
    static void CurlBin(std::string value);

    CurlHelper();
    // Kills a tool that still runs.
    ~CurlHelper();
    CurlHelper(const CurlHelper&) = delete;
    CurlHelper& operator=(const CurlHelper&) = delete;

    // Init(url, localFile), then Download(debug). Refused (with an error) while a download runs.
    void Download(const std::string& url, const std::optional<std::filesystem::path>& localFile,
                  bool debug);
    // Stores what to fetch and where, and prepares the target. Refused (with an error) while a
    // download runs, whose file it would delete.
    void Init(const std::string& url, const std::optional<std::filesystem::path>& localFile);
    // Makes sure the target's folder exists and no old file is in the way.
    void PrepareTargetFile(const std::optional<std::filesystem::path>& localFile);
    // Starts the tool for Url into TargetFile. Refused (with an error) while a download runs, so
    // that each download reports its end once.
    void Download(bool debug);
    // Stops a running tool; removes the target of a download that had already ended.
    void Cancel();

    std::string Url;
    std::optional<std::filesystem::path> TargetFile;

    CurlState State() const { return state_; }
    // Stores the state and raises StateChanged, also when it did not change.
    void State(CurlState value);
    // Full path of the target while the tool runs.
    std::string CurrentLocalFile;
    // The running tool, or none.
    ChildProcess* CurlProcess() const { return process_.get(); }

    bool IsBusy() const { return state_ == CurlState::WORKING; }
    bool IsNormalState() const;

    // Percentage done, from the reader thread.
    engine::Event<CurlHelper&, int> Progress;
    // Time left as h:mm:ss, from the reader thread.
    engine::Event<CurlHelper&, const std::string&> ETAChanged;
    // Every write of State, on the main thread.
    engine::Event<CurlHelper&> StateChanged;

    // The tool that runs downloads: CurlBin when it exists; otherwise the TOOL_SETTING path when
    // set, or "curl" found on PATH. None when there is no such file.
    static std::optional<std::string> ToolPath();
    // The tool's arguments for one download, in order: no user configuration file (-q, which
    // must come first), no address patterns (-g), only the allowed protocols for the address and
    // every redirect, then the download options; the address is passed as the value of --url so
    // that it can never be read as an option.
    static std::vector<std::string> Arguments(const std::string& url, const std::string& target);
    // Whether plain http may be used: only when the publisher's service address is http itself
    // (a test or an in-house server); otherwise downloads and their redirects are https only.
    static bool AllowsPlainHttp();

  private:
    // Handles one line of the tool's progress meter (reader thread).
    void OnErrorLine(const std::string& line);
    void startMonitor();

    CurlState state_ = CurlState::NOT_STARTED;
    int quitToken_ = 0;
    engine::Ref<engine::GameObject> monitor_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last, so that the tool and its reader are gone before anything they use.
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace NuvUtils::Data
