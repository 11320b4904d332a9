#include <malloc.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Runner.h"

namespace {
// Large blocks (video frames, textures, decoder pictures) come straight from the system and go
// back to it when freed. By default glibc raises this threshold once such a block is freed, and
// later ones then stay in the heap after use: about 5 MB more at the peak while the 720p logo
// plays.
constexpr int kMmapThreshold = 128 * 1024;
}  // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    std::vector<std::string> args(argv + 1, argv + argc);
    nuv::Options options;
    try {
        options = nuv::ParseOptions(args);
    } catch (const std::exception& e) {
        std::cerr << "nuv: " << e.what() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << nuv::HelpText();
        return 0;
    }
    try {
        return nuv::Run(options);
    } catch (const std::exception& e) {
        std::cerr << "nuv: " << e.what() << '\n';
        return 2;
    }
}
