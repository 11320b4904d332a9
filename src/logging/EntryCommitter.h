#pragma once

#include <atomic>
#include <cstdint>
#include <string>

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

    // Writes `entry` (from any thread). 0 when it reached the operating system or no file is
    // held; otherwise the error number of the failed write.
    int Commit(std::string entry);

  private:
    // One entry waiting to be written; it lives on its committing thread's stack until done.
    struct Node {
        std::string bytes;
        Node* next = nullptr;
        // 0 while waiting; then 1 + the error number (1: written).
        std::atomic<int> outcome{0};
    };

    // Takes the lead, waiting while another thread holds it.
    void lead();
    // Gives the lead up and wakes the waiting threads.
    void handOff();
    // Returns once `node` is done or the lead may have changed hands since `seen`.
    void awaitChange(const Node& node, std::uint32_t seen);
    // Writes every queued entry in order; false when none was queued. Called by the leader.
    bool writeQueued();
    // Writes the chain (oldest first) and marks every entry with its outcome.
    void writeChain(Node* oldest);
    void writeOne(int fd, Node& node);

    std::atomic<Node*> queue_{nullptr};  // newest first
    std::atomic<bool> leading_{false};
    // Counts lead hand-offs and written groups; waiting threads wait for it to change.
    std::atomic<std::uint32_t> changes_{0};
    std::atomic<int> fd_{-1};
};

}  // namespace NuvUtils::Common::Logging
