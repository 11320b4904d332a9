/*
 * Runs asset jobs on a pool of threads and gathers what went wrong as text. Workers take job
 * indexes from one shared counter and pass each job to runOne, which runs its steps in order and
 * answers with an empty string for success; run returns the non-empty answers once the threads
 * have joined.
 */
#include "tools/make-content/JobRunner.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace makecontent {

namespace fs = std::filesystem;

namespace {
// The last lines of a tool's output, enough to see why it failed.
std::string tail(const std::string& file, size_t maxLines = 8) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    std::string out;
    for (size_t i = lines.size() > maxLines ? lines.size() - maxLines : 0; i < lines.size(); ++i) {
        out += "\n    " + lines[i];
    }
    return out;
}

std::string runOne(const Job& job) {
    try {
        for (const Process& step : job.steps) {
            int code = step.run();
            if (code != 0) {
                return job.name + ": " + step.argv[0] + " exited with " + std::to_string(code) +
                       tail(step.logFile);
            }
        }
    } catch (const std::exception& e) {
        // An exception that left a worker thread would end the whole program, so it becomes this
        // job's message.
        return job.name + ": " + e.what();
    }
    std::error_code ec;
    if (!fs::is_regular_file(job.output, ec) || fs::file_size(job.output, ec) == 0) {
        return job.name + ": " + job.output.string() + " was not made";
    }
    return "";
}
}  // namespace

std::vector<std::string> JobRunner::run(const std::vector<Job>& jobs, int threads) {
    std::vector<std::string> results(jobs.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            // Each index is handed out once, so workers write different elements and results needs
            // no lock.
            results[i] = runOne(jobs[i]);
        }
    };
    std::vector<std::thread> pool;
    // 3 jobs with 8 threads start 3 workers; no jobs start one that ends at once.
    int count = std::clamp(threads, 1, std::max(1, static_cast<int>(jobs.size())));
    for (int i = 0; i < count; ++i) {
        pool.emplace_back(worker);
    }
    for (auto& t : pool) {
        t.join();
    }
    std::vector<std::string> failures;
    for (auto& r : results) {
        if (!r.empty()) {
            failures.push_back(std::move(r));
        }
    }
    return failures;
}

}  // namespace makecontent
