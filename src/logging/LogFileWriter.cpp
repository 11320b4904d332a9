#include "src/logging/LogFileWriter.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "src/logging/LogClock.h"
#include "src/logging/StackTrace.h"

namespace NuvUtils::Common::Logging {
namespace fs = std::filesystem;

namespace {
constexpr int kMaxNameSuffix = 10;

bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// Culture-independent: only ASCII letters change.
char upperInvariant(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Entries are built in a buffer of the thread's own, reused from entry to entry. A write may
// come back to this thread while an entry is being built (a failure report captured from the
// console), so a buffer in use is never lent twice.
class EntryBuffer {
  public:
    EntryBuffer() : lent_(!state().inUse) {
        if (lent_) {
            state().inUse = true;
            state().text.clear();
        }
    }
    ~EntryBuffer() {
        if (lent_) {
            // One huge entry must not keep its memory for the thread's lifetime.
            if (state().text.capacity() > kKeptCapacity) {
                std::string().swap(state().text);
            }
            state().inUse = false;
        }
    }
    EntryBuffer(const EntryBuffer&) = delete;
    EntryBuffer& operator=(const EntryBuffer&) = delete;

    std::string& text() { return lent_ ? state().text : own_; }

  private:
    static constexpr size_t kKeptCapacity = 64 * 1024;
    struct State {
        std::string text;
        bool inUse = false;
    };
    static State& state() {
        thread_local State s;
        return s;
    }

    bool lent_;
    std::string own_;
};

}  // namespace

// The quitting event may outlive the writer: its listener reaches the writer through this link,
// which the destructor cuts.
struct LogFileWriter::QuitLink {
    std::mutex mutex;
    LogFileWriter* writer = nullptr;
};

LogFileWriter::LogFileWriter(std::string baseFileName)
    : baseFileName_(std::move(baseFileName)), quitLink_(std::make_shared<QuitLink>()) {
    quitLink_->writer = this;
    std::weak_ptr<QuitLink> link = quitLink_;
    engine::Application::quitting().add([link] {
        if (auto l = link.lock()) {
            std::lock_guard lock(l->mutex);
            if (l->writer) {
                l->writer->Dispose();
            }
        }
    });
}

LogFileWriter::~LogFileWriter() {
    {
        std::lock_guard lock(quitLink_->mutex);
        quitLink_->writer = nullptr;
    }
    closeFile();
}

void LogFileWriter::Dispose() {
    if (isDisposed_.exchange(true)) {
        return;
    }
    closeFile();
}

void LogFileWriter::closeFile() {
    file_.Close();
}

std::string LogFileWriter::FullFilePath() const {
    std::lock_guard lock(writeLock_);
    return fullFilePath_;
}

std::string LogFileWriter::GetDefaultLogFolder() {
    return engine::Application::persistentDataPath();
}

std::string LogFileWriter::WriteTag(const Tags& tags, const LogMessage& message) {
    if (tags.empty()) {
        return message.text();
    }
    std::string_view text = message.textView();
    size_t size = text.size() + 1;
    for (const auto& tag : tags) {
        size += tag.size() + 2;
    }
    std::string out(size, ' ');
    char* at = out.data();
    for (const auto& tag : tags) {
        *at++ = '[';
        at = std::transform(tag.begin(), tag.end(), at, upperInvariant);
        *at++ = ']';
    }
    ++at;  // the space
    std::copy(text.begin(), text.end(), at);
    return out;
}

void LogFileWriter::Write(const Tags& tags, const LogMessage& message) {
    Write(WriteTag(tags, message));
}

void LogFileWriter::CreateFile() {
    createWasCalled_ = true;
    std::string folder = FolderPath();
    if (isBlank(baseFileName_) || isBlank(folder)) {
        isUsable_ = false;
        engine::Debug::LogWarning("BaseFileName or FolderPath is null or empty (" + baseFileName_ +
                                  ")");
        return;
    }
    std::string stem = baseFileName_ + "_" + LogClock::fileStamp(LogClock::now());
    if (!EnforceFileCountGuard()) {
        isUsable_ = false;
        engine::Debug::LogWarning("Failed to enforce file count guard, will not log to file (" +
                                  baseFileName_ + ")");
        return;
    }
    bool opened = false;
    try {
        opened = openFirstFreeName(folder, stem);
    } catch (const std::exception&) {
        isUsable_ = false;
        engine::Debug::LogWarning("Error during file creation (" + baseFileName_ + ")");
        return;
    }
    if (!opened) {
        isUsable_ = false;
        engine::Debug::LogWarning("Failed to find available file name (" + baseFileName_ + ")");
    }
}

// Creates the folder and opens the plain name or the first free numbered one. The names are
// claimed with O_EXCL, so two processes starting in the same second never share a file.
// Throws on any error other than a taken name.
bool LogFileWriter::openFirstFreeName(const std::string& folder, const std::string& stem) {
    fs::create_directories(folder);
    for (int suffix = 0; suffix <= kMaxNameSuffix; ++suffix) {
        std::string name = suffix == 0 ? stem : stem + "_" + std::to_string(suffix);
        std::string path = folder + "/" + name + ".log";
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            throw fs::filesystem_error("open", path,
                                       std::error_code(errno, std::generic_category()));
        }
        file_.Open(fd);
        {
            std::lock_guard lock(writeLock_);
            fullFilePath_ = path;
        }
        isUsable_ = true;
        return true;
    }
    return false;
}

bool LogFileWriter::EnforceFileCountGuard() {
    if (!GuardFileCount()) {
        return true;
    }
    try {
        std::string folder = FolderPath();
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            return true;
        }
        std::string pattern = "*" + baseFileName_ + "*.log";
        std::vector<std::pair<fs::file_time_type, fs::path>> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::string name = entry.path().filename().string();
            if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) {
                files.emplace_back(entry.last_write_time(), entry.path());
            }
        }
        auto max = static_cast<size_t>(std::max<int32_t>(MaxFileCount(), 0));
        if (files.size() < max) {
            return true;
        }
        std::stable_sort(files.begin(), files.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        size_t excess = files.size() - max + 1;
        for (size_t i = 0; i < excess && i < files.size(); ++i) {
            if (!fs::remove(files[i].second, ec) || ec) {
                return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void LogFileWriter::Write(const std::string& text) {
    if (!createWasCalled_) {
        engine::Debug::LogError("CreateFile should be called before Write (" + baseFileName_ + ")");
        return;
    }
    if (!isUsable_) {
        return;
    }
    EntryBuffer buffer;
    std::string& entry = buffer.text();
    entry += '[';
    entry += LogClock::timeOfDay(LogClock::now());
    entry += ']';
    entry += text;
    entry += '\n';
    StackTrace::AppendCurrent(entry);
    entry += "\n\n";

    int error = file_.Commit(entry);
    if (error == 0) {
        return;
    }
    std::string failure = std::strerror(error);
    // Unusable first: the warning comes back here through the registry's capture. Only the
    // thread that turned the writer off reports.
    if (isUsable_.exchange(false)) {
        engine::Debug::LogWarning("Error during file writing (" + baseFileName_ + ") - " + failure +
                                  " - " + text);
    }
}

}  // namespace NuvUtils::Common::Logging
