#include "src/logging/InternalOnlineLogger.h"

#include <openssl/rand.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Statics.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "src/common/ProductSettings.h"
#include "src/data/net/CertHandlerManager.h"
#include "src/logging/StackTrace.h"

namespace NuvUtils::Common::Logging {
namespace {
// The instance is reached from any thread (records come from the logging thread), so it is
// published under a lock; OnDestroy withdraws it under the same lock.
struct Registration {
    std::mutex mutex;
    InternalOnlineLogger* instance = nullptr;
    engine::Ref<engine::GameObject> host;
};

Registration& registration() {
    static Registration r;
    return r;
}

std::string setting(const char* name) {
    return ProductSettings::GetString(name).value_or("");
}

std::uint32_t randomWord() {
    std::uint32_t value = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) {
        throw std::runtime_error("No random bytes available");
    }
    return value;
}

// A random (version 4) GUID in its standard text form.
std::string NewGuid() {
    unsigned char b[16];
    if (RAND_bytes(b, sizeof b) != 1) {
        throw std::runtime_error("No random bytes available");
    }
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

// Neither a silent nor an endless answer of the service may hold the logger for the run.
void limit(engine::WebRequest& request) {
    request.timeout = int(std::clamp<std::int64_t>(
        ProductSettings::GetCount(InternalOnlineLogger::TIMEOUT_SETTING,
                                  InternalOnlineLogger::DEFAULT_TIMEOUT_SECONDS),
        1, 24 * 60 * 60));
    request.maxBodyBytes = ProductSettings::GetCount(InternalOnlineLogger::MAX_BODY_SETTING,
                                                     InternalOnlineLogger::DEFAULT_MAX_BODY_BYTES);
}

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    size_t begin = text.find_first_not_of(space);
    if (begin == std::string::npos) {
        return "";
    }
    size_t end = text.find_last_not_of(space);
    return text.substr(begin, end - begin + 1);
}
}  // namespace

InternalOnlineLogger::InternalOnlineLogger()
    : SIGNATURE_SECRET(setting(SIGNATURE_SETTING)),
      Crypto(setting(KEY_SETTING), setting(IV_SETTING)) {}

InternalOnlineLogger* InternalOnlineLogger::Instance() {
    InternalOnlineLogger* instance = nullptr;
    {
        std::lock_guard lock(registration().mutex);
        instance = registration().instance;
    }
    if (!instance) {
        engine::Debug::LogError("Call Init first!");
    }
    return instance;
}

engine::GameObject* InternalOnlineLogger::Host() {
    std::lock_guard lock(registration().mutex);
    return registration().host.get();
}

void InternalOnlineLogger::Init() {
    {
        std::lock_guard lock(registration().mutex);
        if (registration().instance) {
            return;
        }
    }
    // The engine has no hidden objects; the host is an ordinary object kept across loads.
    engine::GameObject& host = engine::GameObject::Create("OnlineLogger");
    engine::DontDestroyOnLoad(host);
    {
        std::lock_guard lock(registration().mutex);
        registration().host = engine::Ref<engine::GameObject>(&host);
    }
    auto& logger = host.AddComponent<InternalOnlineLogger>();
    std::lock_guard lock(registration().mutex);
    registration().instance = &logger;
    // A new run starts without a logger, even if this one's object was never destroyed.
    engine::Statics::registerReset([] {
        std::lock_guard lock(registration().mutex);
        registration().instance = nullptr;
        registration().host = nullptr;
    });
}

bool InternalOnlineLogger::Discards() {
    std::lock_guard lock(registration().mutex);
    InternalOnlineLogger* instance = registration().instance;
    return instance && !instance->accepting_.load();
}

void InternalOnlineLogger::Log(const std::string& message, std::optional<Tags> tags, LogLevel level,
                               std::optional<std::string> stackTrace) {
    {
        std::lock_guard lock(registration().mutex);
        if (InternalOnlineLogger* instance = registration().instance) {
            if (instance->accepting_.load()) {
                instance->WriteLog(message, std::move(tags), level, std::move(stackTrace));
            }
            return;
        }
    }
    Instance();  // reports the missing logger
}

void InternalOnlineLogger::LogException(const std::exception& ex, std::optional<Tags> tags,
                                        LogLevel level) {
    // A C++ exception carries no stack of its own: the stack of the report stands in.
    Log(ex.what(), tags ? std::move(tags) : Tags{}, level, GetFilteredStackTrace(0));
}

std::string InternalOnlineLogger::GetFilteredStackTrace(int linesToIgnore) {
    std::string stack = StackTrace::Current();
    if (linesToIgnore < 1) {
        return stack;
    }
    std::vector<std::string> lines;
    std::istringstream in(stack);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    if (lines.size() <= 1 || lines.size() <= static_cast<size_t>(linesToIgnore)) {
        return stack;
    }
    std::string out;
    for (size_t i = static_cast<size_t>(linesToIgnore); i < lines.size(); ++i) {
        if (!out.empty()) {
            out += '\n';
        }
        out += lines[i];
    }
    return out;
}

void InternalOnlineLogger::WriteLog(const std::string& message, std::optional<Tags> tags,
                                    LogLevel level, std::optional<std::string> stackTrace) {
    LogData record;
    record.uuid = UUID;
    record.productID = ProductID;
    record.message = message;
    record.tags = std::move(tags);
    record.level = level;
    record.stackTrace = std::move(stackTrace);
    record.PID = static_cast<std::int32_t>(::getpid());
    record.timestamp = static_cast<std::int32_t>(std::time(nullptr));
    record.NOnce = std::to_string(randomWord() % 2147483647u);
    bool firstDrop = false;
    {
        std::lock_guard lock(UnsentLock);
        if (Unsent.size() >= MAX_UNSENT) {
            Unsent.pop_front();
            firstDrop = dropped_++ == 0;
        }
        Unsent.push_back(std::move(record));
    }
    // Not tagged for the online report, so it does not come back here.
    if (firstDrop) {
        engine::Debug::LogWarning("Online log queue is full (" + std::to_string(MAX_UNSENT) +
                                  " records): the oldest records are dropped");
    }
}

std::vector<LogData> InternalOnlineLogger::UnsentRecords() const {
    std::lock_guard lock(UnsentLock);
    return std::vector<LogData>(Unsent.begin(), Unsent.end());
}

std::uint64_t InternalOnlineLogger::DroppedRecords() const {
    std::lock_guard lock(UnsentLock);
    return dropped_;
}

void InternalOnlineLogger::stopAccepting() {
    accepting_ = false;
    std::lock_guard lock(UnsentLock);
    Unsent.clear();
}

void InternalOnlineLogger::Awake() {
    std::string stored = engine::Preferences::GetString(UUID_PREFERENCE);
    size_t comma = stored.find(',');
    if (engine::Preferences::HasKey(UUID_PREFERENCE) && comma != std::string::npos) {
        UUID = stored.substr(comma + 1, stored.find(',', comma + 1) - comma - 1);
    } else {
        // Also when the stored text has no second part.
        UUID = NewGuid();
    }
    std::error_code ec;
    if (std::filesystem::exists(engine::Application::applicationDataPath() + "/" + DISABLE_MARKER,
                                ec)) {
        return;
    }
    if (!Crypto.IsConfigured() || SIGNATURE_SECRET.empty()) {
        engine::Debug::LogError(
            "The online logger's key, vector or signature setting is missing "
            "or malformed; uploads will fail.");
    }
    // Records wait for the service's answer, which decides whether they go.
    accepting_ = true;
    engine::Application::quitting().add(this, [this] {
        IsQuitting = true;
        accepting_ = false;
    });
    StartCoroutine(EnableCheck());
}

void InternalOnlineLogger::OnDestroy() {
    accepting_ = false;
    std::lock_guard lock(registration().mutex);
    if (registration().instance == this) {
        registration().instance = nullptr;
    }
}

engine::Routine InternalOnlineLogger::EnableCheck() {
    engine::WebRequest request =
        engine::WebRequest::Get(setting(WEB_SITE_SETTING) + "/uploads/LOGGER");
    limit(request);
    Data::CertHandlerManager::ApplyCertHandler(request);
    co_await request.SendWebRequest();
    if (request.result() == engine::WebRequest::Result::Success && Trim(request.text()) == "1") {
        engine::Debug::Log("Start online logging");
        CanSend = true;
        StartCoroutine(UploadLoop());
    } else {
        stopAccepting();
        engine::Debug::Log("Online logging is disabled");
    }
}

engine::Routine InternalOnlineLogger::UploadLoop() {
    while (!IsQuitting) {
        co_await Upload();
        co_await engine::RealSeconds{1.0f};
    }
}

engine::Routine InternalOnlineLogger::Upload() {
    std::vector<LogData> records;
    {
        std::lock_guard lock(UnsentLock);
        records.assign(std::make_move_iterator(Unsent.begin()),
                       std::make_move_iterator(Unsent.end()));
        Unsent.clear();
    }
    if (records.empty()) {
        co_return;
    }
    std::string body;
    try {
        body = MakeBody(records);
    } catch (const std::exception&) {
        // A failed upload loses its records, whatever the reason.
        co_return;
    }
    engine::WebRequest request = engine::WebRequest::Post(
        setting(SERVICE_SETTING) + "/Logging/WriteLog", std::move(body), "text/plain");
    limit(request);
    Data::CertHandlerManager::ApplyCertHandler(request);
    // The outcome is not examined.
    co_await request.SendWebRequest();
}

std::string InternalOnlineLogger::MakeBody(const std::vector<LogData>& records) const {
    LogDataContainer container{records};
    std::string payload = Crypto.EncryptPayload(container.ToJson());
    std::string signature = OnlineLoggerCrypto::SignPayload(payload, SIGNATURE_SECRET);
    return OnlineLoggerCrypto::EscapeDataString(payload) + ";" + signature;
}

}  // namespace NuvUtils::Common::Logging
