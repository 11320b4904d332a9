#pragma once

#include <string>
#include <vector>

// A program run to its end (no shell) with its standard output and error captured together.
struct ToolRun {
    int exitCode = -1;
    std::string output;

    static ToolRun start(const std::vector<std::string>& argv);
    // make-content with arguments.
    static ToolRun makeContent(const std::vector<std::string>& args);
};

// A temporary folder removed with everything in it at the end of the test.
struct ScratchDir {
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Writes a file below the folder (making its folders) and returns its path.
    std::string write(const std::string& name, const std::string& text) const;
    std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path;
};

// The whole file, or "" when it cannot be read.
std::string ReadFile(const std::string& path);
