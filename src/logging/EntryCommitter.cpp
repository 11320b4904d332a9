#include "src/logging/EntryCommitter.h"

#include <limits.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

namespace NuvUtils::Common::Logging {
namespace {
// Groups a leading thread writes after the one that carries its own entry before it hands the
// lead on: it is running already, while waking another thread to write them costs more.
constexpr int kFollowingGroups = 8;
// How long a waiting thread watches for its write before it sleeps (see awaitChange).
constexpr int kWatchRounds = 1024;

inline void pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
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

void EntryCommitter::lead() {
    for (;;) {
        std::uint32_t seen = changes_.load();
        if (!leading_.exchange(true, std::memory_order_acquire)) {
            return;
        }
        changes_.wait(seen);
    }
}

void EntryCommitter::handOff() {
    leading_.store(false, std::memory_order_release);
    changes_.fetch_add(1);
    changes_.notify_all();
}

int EntryCommitter::Commit(std::string entry) {
    if (fd_.load() < 0) {
        return 0;
    }
    Node node;
    node.bytes = std::move(entry);
    node.next = queue_.load(std::memory_order_relaxed);
    while (!queue_.compare_exchange_weak(node.next, &node, std::memory_order_release,
                                         std::memory_order_relaxed)) {
    }
    for (;;) {
        // Read before the checks: a hand-off or a group after them changes it, so the wait
        // below cannot miss one.
        std::uint32_t seen = changes_.load();
        if (int outcome = node.outcome.load(std::memory_order_acquire)) {
            return outcome - 1;
        }
        if (!leading_.exchange(true, std::memory_order_acquire)) {
            // This entry is queued, so the first group carries it.
            writeQueued();
            for (int more = 0; more < kFollowingGroups && writeQueued(); ++more) {
            }
            handOff();
            continue;
        }
        awaitChange(node, seen);
    }
}

void EntryCommitter::awaitChange(const Node& node, std::uint32_t seen) {
    // A group is written in microseconds, while falling asleep and being woken costs tens: watch
    // for a while first, yielding now and then so a leader on a busy processor can run.
    for (int i = 0; i < kWatchRounds; ++i) {
        if (node.outcome.load(std::memory_order_acquire) != 0 || changes_.load() != seen) {
            return;
        }
        if (i % 64 == 63) {
            std::this_thread::yield();
        } else {
            pause();
        }
    }
    changes_.wait(seen);
}

bool EntryCommitter::writeQueued() {
    Node* newest = queue_.exchange(nullptr, std::memory_order_acquire);
    if (!newest) {
        return false;
    }

    Node* oldest = nullptr;
    while (newest) {
        Node* next = newest->next;
        newest->next = oldest;
        oldest = newest;
        newest = next;
    }
    writeChain(oldest);
    changes_.fetch_add(1);
    changes_.notify_all();
    return true;
}

void EntryCommitter::writeOne(int fd, Node& node) {
    const char* data = node.bytes.data();
    size_t left = node.bytes.size();
    int error = 0;
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        data += n;
        left -= size_t(n);
    }
    node.outcome.store(1 + error, std::memory_order_release);
}

void EntryCommitter::writeChain(Node* oldest) {
    const int fd = fd_.load();
    if (fd >= 0 && !oldest->next) {
        // One entry alone, the common case of a single thread: no gathering.
        writeOne(fd, *oldest);
        return;
    }
    std::vector<Node*> nodes;
    for (Node* n = oldest; n; n = n->next) {
        nodes.push_back(n);
    }
    std::vector<iovec> parts;
    parts.reserve(nodes.size());
    for (Node* n : nodes) {
        parts.push_back(iovec{n->bytes.data(), n->bytes.size()});
    }
    // Each entry is marked as the last touch of it: its thread may return at once.
    if (fd < 0) {
        for (Node* n : nodes) {
            n->outcome.store(1, std::memory_order_release);  // closed meanwhile: dropped
        }
        return;
    }
    size_t first = 0;  // first entry not written whole
    int error = 0;
    while (first < nodes.size()) {
        int count = int(std::min<size_t>(parts.size() - first, IOV_MAX));
        ssize_t n = ::writev(fd, parts.data() + first, count);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        auto written = size_t(n);
        while (first < nodes.size() && written >= parts[first].iov_len) {
            written -= parts[first].iov_len;
            nodes[first]->outcome.store(1, std::memory_order_release);
            ++first;
        }
        if (written > 0) {
            // Part of an entry went: the rest follows in the next call.
            parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + written;
            parts[first].iov_len -= written;
        }
    }
    for (size_t i = first; i < nodes.size(); ++i) {
        nodes[i]->outcome.store(1 + error, std::memory_order_release);
    }
}

}  // namespace NuvUtils::Common::Logging
