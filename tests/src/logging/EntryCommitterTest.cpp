#include "src/logging/EntryCommitter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace logging_test {
namespace {

using NuvUtils::Common::Logging::EntryCommitter;

// One line per entry: its thread, its number within the thread and a filler whose length
// follows from both, so that a line cut short or mixed with another shows.
std::string entryOf(int thread, int number) {
    std::string filler(size_t((thread * 131 + number * 17) % 700), char('a' + thread % 26));
    return "t" + std::to_string(thread) + " n" + std::to_string(number) + " " + filler + "\n";
}

struct Line {
    int thread = -1;
    int number = -1;
};

// The thread and number of a line (without its line feed) made by entryOf; nothing when it is
// not one.
std::optional<Line> parse(const std::string& line) {
    Line parsed;
    if (std::sscanf(line.c_str(), "t%d n%d ", &parsed.thread, &parsed.number) != 2 ||
        line + "\n" != entryOf(parsed.thread, parsed.number)) {
        return std::nullopt;
    }
    return parsed;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A committer writing into a pipe whose reading end the test holds: a write into a full pipe
// waits until the test reads, so the test can hold a write under way while other threads queue.
class LogEntryCommitterOverPipe : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::pipe2(fds_, O_CLOEXEC), 0);
        previousSigpipe_ = std::signal(SIGPIPE, SIG_IGN);
        committer.Open(fds_[1]);
    }
    void TearDown() override {
        committer.Close();
        closeReader();
        std::signal(SIGPIPE, previousSigpipe_);
    }

    void shrinkPipe() { ASSERT_GT(::fcntl(fds_[1], F_SETPIPE_SZ, 4096), 0); }

    // Fills the pipe, so that the next write waits for a reader; the bytes it took.
    size_t fillPipe() {
        int flags = ::fcntl(fds_[1], F_GETFL);
        ::fcntl(fds_[1], F_SETFL, flags | O_NONBLOCK);
        // Whole pages: once one no longer fits, none of the pipe is left.
        char chunk[4096] = {};
        size_t filled = 0;
        for (;;) {
            ssize_t n = ::write(fds_[1], chunk, sizeof chunk);
            if (n > 0) {
                filled += size_t(n);
            } else if (errno != EINTR) {
                break;
            }
        }
        ::fcntl(fds_[1], F_SETFL, flags);
        return filled;
    }

    // Reads everything until the committer closes the pipe, `chunk` bytes at a time, calling
    // `afterRead` after each read.
    std::string readToEnd(size_t chunk = 8192, const std::function<void()>& afterRead = {}) {
        std::string text;
        char buffer[8192];
        chunk = std::min(chunk, sizeof buffer);
        for (ssize_t n; (n = ::read(fds_[0], buffer, chunk)) != 0;) {
            if (n > 0) {
                text.append(buffer, size_t(n));
                if (afterRead) {
                    afterRead();
                }
            } else if (errno != EINTR) {
                break;
            }
        }
        return text;
    }

    void closeReader() {
        if (fds_[0] >= 0) {
            ::close(fds_[0]);
            fds_[0] = -1;
        }
    }

    // Starts `count` threads that commit one entry each, and returns once each has begun; the
    // first one's write waits in the full pipe, the others queue behind it.
    void commitFromThreads(int count) {
        results.assign(size_t(count), -1);
        std::atomic<int> started{0};
        for (int t = 0; t < count; ++t) {
            threads.emplace_back([this, t, &started] {
                std::string entry = entryOf(t, 0);
                ++started;
                results[size_t(t)] = committer.Commit(entry);
                ++finished;
            });
        }
        while (started < count) {
            std::this_thread::yield();
        }
    }
    void joinAll() {
        for (auto& thread : threads) {
            thread.join();
        }
        threads.clear();
    }

    EntryCommitter committer;
    std::vector<std::thread> threads;
    std::vector<int> results;
    std::atomic<int> finished{0};

  private:
    int fds_[2] = {-1, -1};
    void (*previousSigpipe_)(int) = SIG_DFL;
};

// After the first `filled` bytes, the text holds one whole entry of each of `threads` threads.
void expectEveryThreadOnce(const std::string& text, size_t filled, int threads) {
    ASSERT_GE(text.size(), filled);
    std::set<int> seen;
    for (const auto& line : linesOf(text.substr(filled))) {
        auto parsed = parse(line);
        ASSERT_TRUE(parsed) << "not a whole entry: " << line.substr(0, 40);
        EXPECT_TRUE(seen.insert(parsed->thread).second) << "twice: " << parsed->thread;
    }
    EXPECT_EQ(seen.size(), size_t(threads));
}

TEST_F(LogEntryCommitterOverPipe, EntriesQueuedBehindAWaitingWriteAreWrittenWholeOnce) {
    // More threads than one system call gathers, so the group is written in several.
    constexpr int kThreads = 150;
    size_t filled = fillPipe();
    commitFromThreads(kThreads);
    std::string text;
    std::thread reader([&] { text = readToEnd(); });
    joinAll();
    committer.Close();
    reader.join();

    EXPECT_EQ(results, std::vector<int>(kThreads, 0));
    expectEveryThreadOnce(text, filled, kThreads);
}

TEST_F(LogEntryCommitterOverPipe, WritesCutShortBySignalsGoOnWhereTheyStopped) {
    constexpr int kThreads = 150;
    // A signal that arrives while a write waits for room ends it early, with part of the group
    // written.
    struct sigaction interrupt {};
    interrupt.sa_handler = [](int) {};
    sigemptyset(&interrupt.sa_mask);
    struct sigaction previous {};
    ::sigaction(SIGUSR1, &interrupt, &previous);
    // One page: every group waits for room on its way.
    shrinkPipe();
    size_t filled = fillPipe();
    commitFromThreads(kThreads);
    std::string text;
    // In turns: the reader makes a little room, then every committing thread gets the signal,
    // the one whose write waits for room among them.
    std::atomic<int> reads{0};
    std::atomic<int> signalled{0};
    std::thread reader([&] {
        text = readToEnd(512, [&] {
            ++reads;
            while (signalled != reads && finished < kThreads) {
                std::this_thread::yield();
            }
        });
    });
    while (finished < kThreads) {
        if (reads == signalled) {
            std::this_thread::yield();
            continue;
        }
        for (auto& thread : threads) {
            ::pthread_kill(thread.native_handle(), SIGUSR1);
        }
        signalled = reads.load();
    }
    joinAll();
    committer.Close();
    reader.join();
    ::sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_EQ(results, std::vector<int>(kThreads, 0));
    expectEveryThreadOnce(text, filled, kThreads);
}

TEST_F(LogEntryCommitterOverPipe, AFailedWriteIsReportedToEveryThreadItCarried) {
    constexpr int kThreads = 8;
    fillPipe();
    commitFromThreads(kThreads);
    // The waiting write and every one after it fail: nobody will read.
    closeReader();
    joinAll();

    EXPECT_EQ(results, std::vector<int>(kThreads, EPIPE));
    EXPECT_EQ(committer.Commit(entryOf(0, 1)), EPIPE) << "later entries fail alike";
}

TEST(LogEntryCommitter, EntriesFromManyThreadsAreAllWrittenWholeInEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kEntries = 400;
    namespace fs = std::filesystem;
    fs::path path =
        fs::temp_directory_path() / ("nuv_entry_committer_" + std::to_string(::getpid()) + ".log");
    std::string text;
    std::atomic<int> failures{0};
    {
        EntryCommitter committer;
        committer.Open(
            ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        ASSERT_TRUE(committer.IsOpen());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < kEntries; ++i) {
                    failures += committer.Commit(entryOf(t, i)) != 0 ? 1 : 0;
                }
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
        committer.Close();
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    fs::remove(path);

    EXPECT_EQ(failures.load(), 0);
    std::map<int, int> next;  // by thread: the number its next entry must carry
    size_t count = 0;
    for (const auto& line : linesOf(text)) {
        auto parsed = parse(line);
        ASSERT_TRUE(parsed) << "not a whole entry: " << line.substr(0, 40);
        ASSERT_EQ(parsed->number, next[parsed->thread]) << "thread " << parsed->thread;
        ++next[parsed->thread];
        ++count;
    }
    EXPECT_EQ(count, size_t(kThreads * kEntries));
}

}  // namespace
}  // namespace logging_test
