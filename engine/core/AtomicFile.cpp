/*
 * Replaces files so that readers see either the old or the new content, and clears up after
 * writers that died halfway. A write first sweeps the folder for leftovers of the same target,
 * then fills a uniquely named temporary, flushes it and renames it over the target. The process id
 * inside each temporary's name lets a later sweep tell a dead writer from one still at work.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {
// A temporary this old is left over even if its process id is in use again.
constexpr std::chrono::minutes kAbandonedAfter{10};

// The writer's process id of a temporary named `prefix` + "<pid>_<n>", or 0 when `name` is no
// such temporary.
pid_t temporaryWriter(const std::string& name, const std::string& prefix) {
    // For the prefix "save.json.tmp", the name "save.json.tmp412_3" leaves "412_3" and yields 412,
    // while "save.json.tmpold" yields 0 and is left alone by the sweep.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    const std::string rest = name.substr(prefix.size());
    const size_t underscore = rest.find('_');
    auto digits = [](const std::string& s) {
        // Ten digits at most keeps stoll from overflowing; the range check below then rejects what
        // does not fit a pid_t.
        return !s.empty() && s.size() <= 10 &&
               s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (underscore == std::string::npos || !digits(rest.substr(0, underscore)) ||
        !digits(rest.substr(underscore + 1))) {
        return 0;
    }
    long long pid = std::stoll(rest.substr(0, underscore));
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

bool processRunning(pid_t pid) {
    // Signal 0 delivers nothing and only tests for the process. EPERM means that it exists but
    // belongs to another user, so it counts as running.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}
}  // namespace

void RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target(path);
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    fs::directory_iterator it(target.has_parent_path() ? target.parent_path() : fs::path("."), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t writer = temporaryWriter(name, prefix);
        if (writer == 0) {
            continue;
        }
        // A separate error code, because an error in `ec` would end the whole loop. When the age
        // cannot be read, only the process check decides.
        std::error_code timeError;
        auto written = fs::last_write_time(it->path(), timeError);
        const bool abandoned =
            !timeError && fs::file_time_type::clock::now() - written > kAbandonedAfter;
        if (abandoned || !processRunning(writer)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    static std::atomic<unsigned> counter{0};
    auto fail = [&](const std::string& what) {
        if (error) {
            *error = what + ": " + std::strerror(errno);
        }
        return false;
    };
    std::filesystem::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), ec);
    }
    RemoveStaleTemporaries(path);
    // The process id and the counter keep processes and threads from sharing a temporary.
    // Appending to the full path keeps it in the target's folder, so the rename stays within one
    // directory.
    std::string tmp = path + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail("cannot create " + tmp);
    }
    size_t done = 0;
    // One write may take fewer bytes than asked, so the loop continues from `done`.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("cannot write " + tmp);
        }
        done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete content.
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("cannot flush " + tmp);
    }
    ::close(fd);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot replace " + path);
    }
    // Make the rename itself durable.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    // Failing to open the folder is not reported, since the target already has its new content.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream ss;
    // An empty file still returns true, with `out` empty. When the open fails, `out` is left
    // untouched.
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace engine
