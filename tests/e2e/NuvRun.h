#pragma once

#include <string>
#include <vector>

// Runs the nuv executable with arguments and a fresh data folder; captures its output.
struct NuvRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
    std::string dataDir;

    static NuvRun start(const std::vector<std::string>& args, const std::string& dataDir = "");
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
