#include "src/logging/EntryCommitter.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#if defined(__linux__)
#include <linux/futex.h>
#include <sys/syscall.h>
#endif

namespace NuvUtils::Common::Logging {
namespace {
// Groups a leading thread writes after the one that carries its own entry before it hands the
// lead on: it is running already, while waking another thread to write them costs more.
constexpr int kFollowingGroups = 8;
// Entries gathered into one system call; longer groups take several.
constexpr int kRun = 64;

// How a waiting thread spends its wait (see awaitTurn), in pauses of some 25 ns: for the first
// 6 µs, a couple of groups' writes, it only watches; a longer wait suggests the leader lost its
// processor, perhaps to this very thread, so from then on it yields every microsecond or so; after
// some 25 µs it sleeps until woken.
constexpr int kQuietRounds = 256;
constexpr int kYieldEvery = 32;
constexpr int kWatchRounds = 1024;

inline void pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

void sleepWhile(std::atomic<std::uint32_t>& word, std::uint32_t seen) {
#if defined(__linux__)
    static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
    ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, seen, nullptr,
              nullptr, 0);
#else
    word.wait(seen);
#endif
}

void wakeAll(std::atomic<std::uint32_t>& word) {
#if defined(__linux__)
    ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE_PRIVATE, INT32_MAX,
              nullptr, nullptr, 0);
#else
    word.notify_all();
#endif
}
}  // namespace

EntryCommitter::~EntryCommitter() {
    Close();
}

void EntryCommitter::Open(int fd) {
    lead();
    int old = fd_.exchange(fd);
    if (old >= 0) {
        ::close(old);
    }
    handOff();
}

void EntryCommitter::Close() {
    lead();
    // Entries queued before the close still go.
    while (writeQueued()) {
    }
    int old = fd_.exchange(-1);
    if (old >= 0) {
        ::fsync(old);
        ::close(old);
    }
    handOff();
}

bool EntryCommitter::tryLead() {
    // Reading first keeps the waiting threads from pulling the flag's line away from the leader.
    return !leading_.load(std::memory_order_relaxed) &&
           !leading_.exchange(true, std::memory_order_acquire);
}

void EntryCommitter::lead() {
    while (!tryLead()) {
        sleepers_.fetch_add(1);
        std::uint32_t seen = changes_.load();
        if (leading_.load()) {
            sleepWhile(changes_, seen);
        }
        sleepers_.fetch_sub(1);
    }
}

void EntryCommitter::handOff() {
    leading_.store(false, std::memory_order_release);
    announceChange();
}

void EntryCommitter::announceChange() {
    // Read-modify-write against the count taken in awaitTurn and lead, so that either the
    // sleeper sees what changed or this sees the sleeper. Without sleepers nothing is touched
    // that the watching threads read.
    if (sleepers_.fetch_add(0) > 0) {
        changes_.fetch_add(1);
        wakeAll(changes_);
    }
}

int EntryCommitter::Commit(std::string_view entry) {
    if (fd_.load(std::memory_order_relaxed) < 0) {
        return 0;
    }
    Node node;
    node.data = entry.data();
    node.size = entry.size();
    bool leading = !queue_.load(std::memory_order_relaxed) && tryLead();
    if (leading && !queue_.load(std::memory_order_acquire)) {
        // Alone: nothing waits and no write is under way, so this entry goes at once.
        group_.assign(1, &node);
        writeGroup();
        writeFollowing();
        handOff();
        return node.outcome.load(std::memory_order_relaxed) - 1;
    }
    node.next = queue_.load(std::memory_order_relaxed);
    while (!queue_.compare_exchange_weak(node.next, &node, std::memory_order_release,
                                         std::memory_order_relaxed)) {
    }
    if (leading) {
        // Others came first: this entry goes with theirs.
        writeQueued();
        writeFollowing();
        handOff();
    }
    for (;;) {
        if (int outcome = node.outcome.load(std::memory_order_acquire)) {
            return outcome - 1;
        }
        if (tryLead()) {
            // This entry is queued, so the first group carries it.
            writeQueued();
            writeFollowing();
            handOff();
            continue;
        }
        awaitTurn(node);
    }
}

void EntryCommitter::writeFollowing() {
    for (int more = 0; more < kFollowingGroups && writeQueued(); ++more) {
    }
}

void EntryCommitter::awaitTurn(const Node& node) {
    // A group is written in microseconds, while falling asleep and being woken costs tens: watch
    // for a while first (see kQuietRounds). Only the entry's own line and the lead flag are
    // watched: the leader writes the one once and the other when the lead changes hands.
    for (int i = 1; i <= kWatchRounds; ++i) {
        if (node.outcome.load(std::memory_order_acquire) != 0 ||
            !leading_.load(std::memory_order_relaxed)) {
            return;
        }
        if (i >= kQuietRounds && i % kYieldEvery == 0) {
            std::this_thread::yield();
        } else {
            pause();
        }
    }
    // Counted before the last look, so that a change after it wakes this thread (see
    // announceChange).
    sleepers_.fetch_add(1);
    std::uint32_t seen = changes_.load();
    if (node.outcome.load() == 0 && leading_.load()) {
        sleepWhile(changes_, seen);
    }
    sleepers_.fetch_sub(1);
}

bool EntryCommitter::writeQueued() {
    if (!queue_.load(std::memory_order_relaxed)) {
        return false;
    }
    Node* newest = queue_.exchange(nullptr, std::memory_order_acquire);
    if (!newest) {
        return false;
    }
    // Gathered without writing to the entries: their threads are watching their lines.
    group_.clear();
    for (Node* n = newest; n; n = n->next) {
        group_.push_back(n);
    }
    std::reverse(group_.begin(), group_.end());
    writeGroup();
    announceChange();
    return true;
}

void EntryCommitter::writeGroup() {
    const int fd = fd_.load();
    int error = 0;
    for (size_t first = 0; first < group_.size(); first += kRun) {
        Node** run = group_.data() + first;
        int count = int(std::min<size_t>(kRun, group_.size() - first));
        if (fd < 0) {
            // Closed meanwhile: dropped. Each entry is marked as the last touch of it, as its
            // thread may return at once.
            for (int i = 0; i < count; ++i) {
                run[i]->outcome.store(1, std::memory_order_release);
            }
            continue;
        }
        writeRun(fd, run, count, error);
    }
}

void EntryCommitter::writeRun(int fd, Node* const* nodes, int count, int& error) {
    iovec parts[kRun];
    for (int i = 0; i < count; ++i) {
        parts[i] = iovec{const_cast<char*>(nodes[i]->data), nodes[i]->size};
    }
    int done = 0;  // entries written whole
    while (done < count && error == 0) {
        ssize_t n = count - done == 1 ? ::write(fd, parts[done].iov_base, parts[done].iov_len)
                                      : ::writev(fd, parts + done, count - done);
        if (n < 0) {
            if (errno != EINTR) {
                error = errno;
            }
            continue;
        }
        auto written = size_t(n);
        while (done < count && written >= parts[done].iov_len) {
            written -= parts[done].iov_len;
            nodes[done]->outcome.store(1, std::memory_order_release);
            ++done;
        }
        if (written > 0) {
            // Part of an entry went: the rest follows in the next call.
            parts[done].iov_base = static_cast<char*>(parts[done].iov_base) + written;
            parts[done].iov_len -= written;
        }
    }
    for (int i = done; i < count; ++i) {
        nodes[i]->outcome.store(1 + error, std::memory_order_release);
    }
}

}  // namespace NuvUtils::Common::Logging
