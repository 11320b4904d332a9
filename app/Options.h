#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nuv {

// Command line of the `nuv` executable.
struct Options {
    bool headless = false;
    bool fast = false;
    bool help = false;
    std::string contentDir;
    std::string dataDir;
    std::string scene;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::string script;
    std::string trace;
    std::string frameTimes;
    std::string screenshotDir;
    std::optional<unsigned> seed;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // Arguments the product reads itself (for example "disable_connectivity").
    std::vector<std::string> productArgs;
};

// Parses the arguments (without the program name); throws std::runtime_error with a message
// for the user on a bad argument.
Options ParseOptions(const std::vector<std::string>& args);
// The text printed by --help.
std::string HelpText();

}  // namespace nuv
