/*
 * Hands file writes from the main thread to one worker thread and brings their results back. A job
 * goes from submit into jobs_, run takes it out and writes it, and its completion waits in
 * finished_ until deliverCompleted calls it. mutex_ guards both lists and the two flags, and is
 * released during file work and callbacks. The instance pointer has no lock, so get and exists
 * belong on the main thread.
 */
#include "src/data/SaveFileWriteQueue.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"

namespace NuvUtils::Data {
namespace {
SaveFileWriteQueue* instance = nullptr;
// Atomic because the worker reads it between attempts while another thread may set it.
std::atomic<long long> delayMillis{200};
}  // namespace

SaveFileWriteQueue& SaveFileWriteQueue::get() {
    if (!instance) {
        instance = new SaveFileWriteQueue();
        engine::Statics::registerReset([] {
            delete instance;
            instance = nullptr;
            delayMillis = 200;
        });
        engine::FrameHooks::add(engine::FramePhase::BeginFrame, [] {
            // The hook looks the instance up on each call, since a reset deletes the queue and
            // clears the pointer.
            if (instance) {
                instance->deliverCompleted();
            }
        });
        engine::Application::quitting().add([] {
            if (instance) {
                instance->waitIdle();
            }
        });
    }
    return *instance;
}

bool SaveFileWriteQueue::exists() {
    return instance != nullptr;
}

void SaveFileWriteQueue::retryDelay(std::chrono::milliseconds delay) {
    delayMillis = delay.count();
}
std::chrono::milliseconds SaveFileWriteQueue::retryDelay() {
    return std::chrono::milliseconds(delayMillis.load());
}

// worker_ is the last member declared, so the mutex, conditions and flags exist before run starts
// using them.
SaveFileWriteQueue::SaveFileWriteQueue() : worker_([this] { run(); }) {}

SaveFileWriteQueue::~SaveFileWriteQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // run returns only once jobs_ is empty, so this join lasts until the queued writes have ended.
    // Completions still in finished_ are dropped uncalled.
    worker_.join();
}

void SaveFileWriteQueue::submit(std::string path, std::string bytes, int maxAttempts,
                                Completion done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(path), std::move(bytes), maxAttempts, std::move(done)});
    }
    wake_.notify_all();
}

void SaveFileWriteQueue::deliverCompleted() {
    std::vector<std::pair<Completion, bool>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out lets the callbacks run unlocked, so a completion may call submit
        // without deadlocking.
        ready.swap(finished_);
    }
    for (auto& [done, ok] : ready) {
        if (done) {
            done(ok);
        }
    }
}

void SaveFileWriteQueue::waitIdle() {
    {
        std::unique_lock lock(mutex_);
        // An empty jobs_ is not enough: the worker removes a job before writing it, and busy_
        // covers that last write.
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }
    deliverCompleted();
}

void SaveFileWriteQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            return;  // stopping, and every queued write is done
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        bool ok = write(job);
        lock.lock();
        // The result is stored before busy_ is cleared under the same lock, so waitIdle finds it
        // when it wakes.
        finished_.emplace_back(std::move(job.done), ok);
        busy_ = false;
        if (jobs_.empty()) {
            idle_.notify_all();
        }
    }
}

bool SaveFileWriteQueue::write(const Job& job) {
    engine::Debug::Log("Writing to " + job.path);
    for (int attempt = 1; attempt <= job.maxAttempts; ++attempt) {
        if (engine::WriteFileAtomically(job.path, job.bytes)) {
            return true;
        }
        // No pause follows the last attempt: 5 attempts at 200 ms sleep 4 times, 800 ms in all.
        // Later jobs wait meanwhile.
        if (attempt < job.maxAttempts) {
            std::this_thread::sleep_for(retryDelay());
        }
    }
    return false;
}

}  // namespace NuvUtils::Data
