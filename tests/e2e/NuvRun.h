#pragma once

#include <optional>
#include <string>
#include <vector>

// Runs the nuv executable with arguments and a fresh data folder; captures its output.
struct NuvRun {
    int exitCode = -1;   // -1 when it did not exit by itself (killed, or ended by a signal)
    std::string output;  // standard output and error together
    std::string dataDir;
    // The run outlived its time limit and was killed.
    bool timedOut = false;

    struct Limits {
        // A run still going after this long is killed: a hang fails its test instead of
        // stopping the suite.
        double timeoutSeconds = 60;
        // Sends SIGTERM this long after the start, as a user's kill or a CI time-out does.
        std::optional<double> terminateAfterSeconds;
        // ...and not before this text is in the output: a loaded machine (or a sanitizer
        // build) can take longer than the delay to reach main, and a signal that arrives
        // before the run could catch it tests nothing.
        std::string terminateOnceShown;

        static Limits within(double timeout, std::optional<double> terminateAfter = {}) {
            Limits l;
            l.timeoutSeconds = timeout;
            l.terminateAfterSeconds = terminateAfter;
            return l;
        }
    };

    static NuvRun start(const std::vector<std::string>& args, const std::string& dataDir = "");
    static NuvRun start(const std::vector<std::string>& args, const Limits& limits);
};

// A temporary folder removed at the end of the test.
struct TempDir {
    TempDir();
    ~TempDir();
    std::string path;
    std::string write(const std::string& name, const std::string& text) const;
};

std::vector<std::string> ReadLines(const std::string& path);

// A copy of the sample product's content whose publisher and checker addresses point at a
// closed port on this machine, so that a run never reaches outside.
std::string LocalContent(const TempDir& dir);
// The same for the assembled product (generated pictures, sounds and videos included); empty
// when the content tools did not run in this build.
std::string LocalBuiltContent(const TempDir& dir);
