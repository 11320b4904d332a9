#include "src/logging/NUVLogger.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Statics.h"
#include "src/common/Errors.h"
#include "src/logging/CaptureGuard.h"

namespace NuvUtils::Common::Logging {
namespace {
// The registry slot. Recursive: building the registry writes to the console, and what the
// console captures may come back here on the same thread.
struct Slot {
    std::recursive_mutex mutex;
    std::shared_ptr<NUVLogger> instance;
    std::atomic<NUVLogger*> live{nullptr};
    bool resetRegistered = false;
};
Slot& slot() {
    static Slot* s = new Slot();  // outlives static destruction: other threads may still log
    return *s;
}

// The tag list of a one-tag call, lent from the thread's own: messages are logged at high rates,
// and making a list would cost an allocation each time. A dispatch may come back to this thread
// (a logger that writes to the console), so a list in use is never lent twice.
class OneTag {
  public:
    explicit OneTag(const std::string& tag) : lent_(!state().inUse) {
        if (lent_) {
            state().inUse = true;
            state().tags.resize(1);
            state().tags[0] = tag;
        } else {
            own_.push_back(tag);
        }
    }
    ~OneTag() {
        if (lent_) {
            state().inUse = false;
        }
    }
    OneTag(const OneTag&) = delete;
    OneTag& operator=(const OneTag&) = delete;

    const Tags& tags() const { return lent_ ? state().tags : own_; }

  private:
    struct State {
        Tags tags;
        bool inUse = false;
    };
    static State& state() {
        thread_local State s;
        return s;
    }

    bool lent_;
    Tags own_;
};
}  // namespace

// Listener of the engine's log stream. It holds the registry weakly, so a registry that has been
// reset stops receiving the stream even while the engine still delivers it.
class NUVLogger::CaptureHandler {
  public:
    explicit CaptureHandler(std::weak_ptr<NUVLogger> registry) : registry_(std::move(registry)) {}
    void operator()(const std::string& message, const std::string& stackTrace,
                    engine::LogType type) const {
        if (CaptureGuard::IgnoreCapture()) {
            return;
        }
        if (auto registry = registry_.lock()) {
            registry->OnLogMessageReceived(message, stackTrace, type);
        }
    }

  private:
    std::weak_ptr<NUVLogger> registry_;
};

NUVLogger::NUVLogger() {
    publish({});
}

NUVLogger::~NUVLogger() {
    if (logStreamToken_ != 0) {
        engine::Application::logMessageReceivedThreaded.remove(logStreamToken_);
    }
}

void NUVLogger::Init() {
    Slot& s = slot();
    std::lock_guard lock(s.mutex);
    if (s.instance) {
        return;
    }
    std::shared_ptr<NUVLogger> registry(new NUVLogger());
    registry->logStreamToken_ =
        engine::Application::logMessageReceivedThreaded.add(CaptureHandler(registry));
    s.instance = registry;
    s.live = registry.get();
    if (!s.resetRegistered) {
        s.resetRegistered = true;
        engine::Statics::registerReset([] {
            std::shared_ptr<NUVLogger> old;
            {
                std::lock_guard lock(slot().mutex);
                slot().live = nullptr;
                old = std::move(slot().instance);
                slot().resetRegistered = false;
            }
        });
    }
    registry->FileLogger = std::make_shared<Logging::FileLogger>();
    registry->registerLogger(std::make_shared<DefaultLogger>());
    registry->registerLogger(registry->FileLogger);
}

NUVLogger& NUVLogger::current() {
    Slot& s = slot();
    if (NUVLogger* registry = s.live.load(std::memory_order_acquire)) {
        return *registry;
    }
    std::lock_guard lock(s.mutex);
    Init();
    return *s.instance;
}

NUVLogger& NUVLogger::Instance() {
    return current();
}

std::vector<std::shared_ptr<AbstractLogger>> NUVLogger::Loggers() const {
    return snapshot();
}

const NUVLogger::LoggerList& NUVLogger::snapshot() const {
    return *loggers_.load(std::memory_order_acquire);
}

void NUVLogger::publish(LoggerList list) {
    published_.push_back(std::make_unique<const LoggerList>(std::move(list)));
    loggers_.store(published_.back().get(), std::memory_order_release);
}

void NUVLogger::RegisterLogger(std::shared_ptr<AbstractLogger> logger) {
    // Every dispatch would meet it.
    if (!logger) {
        throw ArgumentError("Value cannot be null.", "logger");
    }
    current().registerLogger(std::move(logger));
}

void NUVLogger::registerLogger(std::shared_ptr<AbstractLogger> logger) {
    bool duplicate = false;
    {
        std::lock_guard lock(loggersMutex_);
        const LoggerList& list = snapshot();
        duplicate = std::find(list.begin(), list.end(), logger) != list.end();
        if (!duplicate) {
            LoggerList next = list;
            next.push_back(std::move(logger));
            publish(std::move(next));
        }
    }
    if (duplicate) {
        engine::Debug::LogError("Logger already registered");
    }
}

void NUVLogger::RemoveLogger(const std::shared_ptr<AbstractLogger>& logger) {
    if (!logger) {
        throw ArgumentError("Value cannot be null.", "logger");
    }
    current().removeLogger(logger);
}

void NUVLogger::removeLogger(const std::shared_ptr<AbstractLogger>& logger) {
    if (std::dynamic_pointer_cast<DefaultLogger>(logger)) {
        engine::Debug::LogWarning("Removing default logger");
    }
    bool removed = false;
    {
        std::lock_guard lock(loggersMutex_);
        const LoggerList& list = snapshot();
        auto it = std::find(list.begin(), list.end(), logger);
        if (it != list.end()) {
            LoggerList next = list;
            next.erase(next.begin() + (it - list.begin()));
            publish(std::move(next));
            removed = true;
        }
    }
    if (!removed) {
        engine::Debug::LogWarning("Logger not registered");
    }
}

// ---- dispatch -----------------------------------------------------------------------------

void NUVLogger::LogError(const LogMessage& message, const Tags& tags, bool isCapture) {
    for (const auto& logger : snapshot()) {
        if (logger->CanHandle(tags, isCapture)) {
            logger->LogError(tags, message);
        }
    }
}
void NUVLogger::LogError(const LogMessage& message, const engine::Object* context, const Tags& tags,
                         bool isCapture) {
    for (const auto& logger : snapshot()) {
        if (logger->CanHandle(tags, isCapture)) {
            logger->LogError(tags, message, context);
        }
    }
}
void NUVLogger::LogWarning(const LogMessage& message, const Tags& tags, bool isCapture) {
    for (const auto& logger : snapshot()) {
        if (logger->CanHandle(tags, isCapture)) {
            logger->LogWarning(tags, message);
        }
    }
}
void NUVLogger::LogWarning(const LogMessage& message, const engine::Object* context,
                           const Tags& tags, bool isCapture) {
    for (const auto& logger : snapshot()) {
        if (logger->CanHandle(tags, isCapture)) {
            logger->LogWarning(tags, message, context);
        }
    }
}
void NUVLogger::Log(const LogMessage& message, const Tags& tags, bool isCapture) {
    for (const auto& logger : snapshot()) {
        if (logger->CanHandle(tags, isCapture)) {
            logger->Log(tags, message);
        }
    }
}
void NUVLogger::Log(const LogMessage& message, const engine::Object* context, const Tags& tags,
                    bool isCapture) {
    for (const auto& logger : snapshot()) {
        if (logger->CanHandle(tags, isCapture)) {
            logger->Log(tags, message, context);
        }
    }
}
void NUVLogger::LogException(ExceptionRef exception, const Tags& tags, bool isCapture) {
    for (const auto& logger : snapshot()) {
        if (logger->CanHandle(tags, isCapture)) {
            logger->LogException(tags, exception);
        }
    }
}
void NUVLogger::LogException(ExceptionRef exception, const engine::Object* context,
                             const Tags& tags, bool isCapture) {
    for (const auto& logger : snapshot()) {
        if (logger->CanHandle(tags, isCapture)) {
            logger->LogException(tags, exception, context);
        }
    }
}

void NUVLogger::OnLogMessageReceived(const std::string& message, const std::string&,
                                     engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            LogError(message, Tags{"ERROR"}, true);
            return;
        case engine::LogType::Assert:
            LogError(message, Tags{"ASSERT"}, true);
            return;
        case engine::LogType::Warning:
            LogWarning(message, Tags{"WARNING"}, true);
            return;
        case engine::LogType::Log:
            Log(message, Tags{}, true);
            return;
        case engine::LogType::Exception:
            LogError(message, Tags{"EXCEPTION"}, true);
            return;
    }
    throw std::out_of_range("type");
}

// ---- class-wide forms ---------------------------------------------------------------------

void NUVLogger::LogError(const LogMessage& message, const std::string& tag) {
    current().LogError(message, OneTag(tag).tags(), false);
}
void NUVLogger::LogError(const LogMessage& message, const engine::Object* context,
                         const std::string& tag) {
    current().LogError(message, context, OneTag(tag).tags(), false);
}
void NUVLogger::LogError(const LogMessage& message, const Tags& tags) {
    current().LogError(message, tags, false);
}
void NUVLogger::LogError(const LogMessage& message, const engine::Object* context,
                         const Tags& tags) {
    current().LogError(message, context, tags, false);
}
void NUVLogger::LogError(const LogMessage& message) {
    current().LogError(message, Tags{}, false);
}
void NUVLogger::LogError(const LogMessage& message, const engine::Object* context) {
    current().LogError(message, context, Tags{}, false);
}

void NUVLogger::LogWarning(const LogMessage& message, const std::string& tag) {
    current().LogWarning(message, OneTag(tag).tags(), false);
}
void NUVLogger::LogWarning(const LogMessage& message, const engine::Object* context,
                           const std::string& tag) {
    current().LogWarning(message, context, OneTag(tag).tags(), false);
}
void NUVLogger::LogWarning(const LogMessage& message, const Tags& tags) {
    current().LogWarning(message, tags, false);
}
void NUVLogger::LogWarning(const LogMessage& message, const engine::Object* context,
                           const Tags& tags) {
    current().LogWarning(message, context, tags, false);
}
void NUVLogger::LogWarning(const LogMessage& message) {
    current().LogWarning(message, Tags{}, false);
}
void NUVLogger::LogWarning(const LogMessage& message, const engine::Object* context) {
    current().LogWarning(message, context, Tags{}, false);
}

void NUVLogger::Log(const LogMessage& message, const std::string& tag) {
    current().Log(message, OneTag(tag).tags(), false);
}
void NUVLogger::Log(const LogMessage& message, const engine::Object* context,
                    const std::string& tag) {
    current().Log(message, context, OneTag(tag).tags(), false);
}
void NUVLogger::Log(const LogMessage& message, const Tags& tags) {
    current().Log(message, tags, false);
}
void NUVLogger::Log(const LogMessage& message, const engine::Object* context, const Tags& tags) {
    current().Log(message, context, tags, false);
}
void NUVLogger::Log(const LogMessage& message) {
    current().Log(message, Tags{}, false);
}
void NUVLogger::Log(const LogMessage& message, const engine::Object* context) {
    current().Log(message, context, Tags{}, false);
}

void NUVLogger::LogException(ExceptionRef exception, const std::string& tag) {
    current().LogException(exception, OneTag(tag).tags(), false);
}
void NUVLogger::LogException(ExceptionRef exception, const engine::Object* context,
                             const std::string& tag) {
    current().LogException(exception, context, OneTag(tag).tags(), false);
}
void NUVLogger::LogException(ExceptionRef exception, const Tags& tags) {
    current().LogException(exception, tags, false);
}
void NUVLogger::LogException(ExceptionRef exception, const engine::Object* context,
                             const Tags& tags) {
    current().LogException(exception, context, tags, false);
}
void NUVLogger::LogException(ExceptionRef exception) {
    current().LogException(exception, Tags{}, false);
}
void NUVLogger::LogException(ExceptionRef exception, const engine::Object* context) {
    current().LogException(exception, context, Tags{}, false);
}

}  // namespace NuvUtils::Common::Logging
