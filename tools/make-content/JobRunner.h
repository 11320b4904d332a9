#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/make-content/Process.h"

namespace makecontent {

// One asset made by outside tools: the programs run in order, then the file must exist.
struct Job {
    std::string name;  // for messages: "voice bravo"
    std::vector<Process> steps;
    std::filesystem::path output;
};

// Runs independent jobs on a few threads at once (the tools are single-threaded, so this is
// what keeps the whole generation short).
class JobRunner {
  public:
    // Runs every job; returns one message for each job that failed, in the jobs' order, with
    // the end of the failing tool's output.
    static std::vector<std::string> run(const std::vector<Job>& jobs, int threads);
};

}  // namespace makecontent
