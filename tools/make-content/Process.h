#pragma once

#include <string>
#include <vector>

namespace makecontent {

// A program run to its end without a shell: the arguments reach it exactly as given.
struct Process {
    std::vector<std::string> argv;  // argv[0] is looked up on PATH
    std::string logFile;            // receives standard output and error

    // Runs the program and returns its exit code (-1 when a signal ended it). Standard input is
    // the null device and the locale is C.UTF-8, so that numbers read the same everywhere.
    // Throws std::runtime_error when the program cannot be started.
    int run() const;
};

}  // namespace makecontent
