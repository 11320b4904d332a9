#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "src/logging/AbstractLogger.h"
#include "src/logging/LogData.h"
#include "src/logging/LogLevel.h"
#include "src/logging/OnlineLoggerCrypto.h"

namespace engine {
class GameObject;
}

namespace NuvUtils::Common::Logging {

// The hidden component behind the online error report. At start it asks the publisher's web
// site whether online logging is on; when it is, it uploads the records queued since the last
// upload once a second, encrypted and signed. A marker file in the application-data folder
// switches the whole mechanism off on a device.
class InternalOnlineLogger : public engine::Component {
  public:
    // Product settings: the publisher's web site and service (base addresses), the Base64
    // texts of the payload key and vector, and of the signature secret.
    static constexpr const char* WEB_SITE_SETTING = "publisherWebSiteUrl";
    static constexpr const char* SERVICE_SETTING = "publisherServiceUrl";
    static constexpr const char* KEY_SETTING = "onlineLoggerKey";
    static constexpr const char* IV_SETTING = "onlineLoggerIV";
    static constexpr const char* SIGNATURE_SETTING = "onlineLoggerSignatureSecret";
    // File in the application-data folder that switches online logging off.
    static constexpr const char* DISABLE_MARKER = "NUV_DISABLE_LOGGING";
    // Preference whose second comma-separated part is the installation's identifier.
    static constexpr const char* UUID_PREFERENCE = "OnlineLogger";
    // Product settings: the longest the service's requests may take, in seconds, and the
    // longest answer accepted, in bytes.
    static constexpr const char* TIMEOUT_SETTING = "onlineLoggerTimeoutSeconds";
    static constexpr int DEFAULT_TIMEOUT_SECONDS = 30;
    static constexpr const char* MAX_BODY_SETTING = "onlineLoggerMaxBodyBytes";
    static constexpr std::int64_t DEFAULT_MAX_BODY_BYTES = 64 * 1024;
    // Most records held for upload; beyond it the oldest are dropped.
    static constexpr size_t MAX_UNSENT = 1000;

    InternalOnlineLogger();
    InternalOnlineLogger(const InternalOnlineLogger&) = delete;

    // The logger, or none (after the error "Call Init first!" on the console).
    static InternalOnlineLogger* Instance();
    // The hidden object "OnlineLogger" that carries the logger, or none.
    static engine::GameObject* Host();
    // Creates the logger on its own object, kept across scene loads, unless there is one.
    static void Init();

    // Whether the logger exists and queues nothing: once online logging is known to be off
    // (marker file, the service said no) or the program is quitting, records would never be
    // sent.
    static bool Discards();
    // Queues a record (from any thread), unless no record will be sent any more.
    static void Log(const std::string& message, std::optional<Tags> tags = std::nullopt,
                    LogLevel level = LogLevel::INFO,
                    std::optional<std::string> stackTrace = std::nullopt);
    // Queues a record of an exception, with the current stack.
    static void LogException(const std::exception& ex, std::optional<Tags> tags = std::nullopt,
                             LogLevel level = LogLevel::ERROR);
    // The current call stack as text (without the logging code's own frames), the first
    // `linesToIgnore` lines dropped when there are more lines than that.
    static std::string GetFilteredStackTrace(int linesToIgnore = 3);

    // Makes a record and appends it to Unsent (from any thread), dropping the oldest record
    // when MAX_UNSENT are waiting; the first drop is reported once.
    void WriteLog(const std::string& message, std::optional<Tags> tags, LogLevel level,
                  std::optional<std::string> stackTrace);
    // Records waiting for upload (a copy).
    std::vector<LogData> UnsentRecords() const;
    // Records dropped because the queue was full.
    std::uint64_t DroppedRecords() const;

    void Awake() override;
    void OnDestroy() override;

    // The signature key (Base64 text); never written to any log.
    const std::string SIGNATURE_SECRET;
    // This installation's identifier for the run.
    std::string UUID;
    // The product identifier of the records; this product sets none.
    std::optional<std::string> ProductID;
    bool IsQuitting = false;
    // Set when the service has switched online logging on.
    bool CanSend = false;
    const OnlineLoggerCrypto Crypto;

  private:
    engine::Routine EnableCheck();
    engine::Routine UploadLoop();
    engine::Routine Upload();
    // The upload body: percent-encoded Base64 payload, ";", signature.
    std::string MakeBody(const std::vector<LogData>& records) const;

    // Stops queueing and forgets what is queued: nothing will be sent.
    void stopAccepting();

    mutable std::mutex UnsentLock;
    std::deque<LogData> Unsent;
    std::uint64_t dropped_ = 0;
    std::atomic<bool> accepting_{false};
};

}  // namespace NuvUtils::Common::Logging
