#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace NuvUtils::Common::Logging {

// Hands the entries of one open file to the operating system, each before its commit returns,
// with group commit: a thread that finds no write under way writes every entry waiting at that
// moment in one call, while threads that come meanwhile queue theirs without a lock and wait for
// a write that carries them. One thread alone pays one write per entry; contending threads share
// writes instead of taking turns.
class EntryCommitter {
  public:
    EntryCommitter() = default;
    // Closes the file.
    ~EntryCommitter();
    EntryCommitter(const EntryCommitter&) = delete;
    EntryCommitter& operator=(const EntryCommitter&) = delete;

    // Takes over an open file (closing one held before); -1 holds none.
    void Open(int fd);
    // Waits for a write under way, flushes the file to its disk and closes it; entries that come
    // later are dropped.
    void Close();
    // Whether a file is held.
    bool IsOpen() const { return fd_.load() >= 0; }

    // Writes `entry` (from any thread); its bytes are not copied and must stay put until the call
    // returns. 0 when it reached the operating system or no file is held; otherwise the error
    // number of the failed write.
    int Commit(std::string_view entry);

  private:
    // One entry waiting to be written; it lives on its committing thread's stack until done, on
    // a cache line of its own so that its thread can watch it without disturbing the others.
    struct alignas(64) Node {
        const char* data = nullptr;
        std::size_t size = 0;
        Node* next = nullptr;
        // 0 while waiting; then 1 + the error number (1: written).
        std::atomic<int> outcome{0};
    };

    // Takes the lead, waiting while another thread holds it.
    void lead();
    // Tries to take the lead without waiting.
    bool tryLead();
    // Gives the lead up and wakes the waiting threads.
    void handOff();
    // Wakes the threads asleep in awaitTurn or lead, if any.
    void announceChange();
    // Returns once `node` is done or the lead is free.
    void awaitTurn(const Node& node);
    // Writes every queued entry in order; false when none was queued. Called by the leader.
    bool writeQueued();
    // The groups a leader writes after the one that carried its own entry.
    void writeFollowing();
    // Writes group_ (oldest first) and marks every entry with its outcome.
    void writeGroup();
    // Writes `count` entries, at most kRun, in as few calls as the system takes; `error` is set
    // by the first failed write, and later entries then fail alike.
    static void writeRun(int fd, Node* const* nodes, int count, int& error);

    // Each on a line of its own: the queue takes every thread's entry, the lead flag is watched
    // by the waiting threads, the wake-up words are touched once a group, and the file is read
    // by every commit.
    alignas(64) std::atomic<Node*> queue_{nullptr};  // newest first
    alignas(64) std::atomic<bool> leading_{false};
    // Bumped when something a sleeping thread waits for changes while one sleeps; the word the
    // sleepers sleep on.
    alignas(64) std::atomic<std::uint32_t> changes_{0};
    // Threads asleep on changes_: without any, a change wakes nobody and costs no system call.
    std::atomic<int> sleepers_{0};
    alignas(64) std::atomic<int> fd_{-1};
    // The group being written; only the leader touches it.
    alignas(64) std::vector<Node*> group_;
};

}  // namespace NuvUtils::Common::Logging
