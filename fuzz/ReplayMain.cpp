// The main of a fuzz target built without libFuzzer: runs the target's entry point once on the
// empty input and once on each given input (files, or folders whose files run in name order).
// The test build links every target with it, so the seed corpus and the saved crash inputs
// replay through the readers with the build's own compiler and libraries; a fault crashes or
// aborts here as it would under the fuzzer.
//
//   fuzz_<target> INPUT...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// The files to replay: each file named, and the regular files of each folder named, sorted.
std::vector<fs::path> inputs(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        fs::path arg = argv[i];
        if (fs::is_directory(arg)) {
            std::vector<fs::path> inside;
            for (const auto& entry : fs::directory_iterator(arg)) {
                if (entry.is_regular_file()) {
                    inside.push_back(entry.path());
                }
            }
            std::sort(inside.begin(), inside.end());
            files.insert(files.end(), inside.begin(), inside.end());
        } else if (fs::is_regular_file(arg)) {
            files.push_back(arg);
        } else {
            throw std::runtime_error(arg.string() + " is neither a file nor a folder");
        }
    }
    return files;
}

// Exactly the file's bytes in an allocation of their size, so that a reader going past the end
// is caught by the address sanitizer.
std::unique_ptr<uint8_t[]> bytes(const fs::path& file, size_t& size) {
    std::ifstream in(file, std::ios::binary);
    size = fs::file_size(file);
    auto data = std::make_unique<uint8_t[]>(size);
    if (!in.read(reinterpret_cast<char*>(data.get()), static_cast<std::streamsize>(size))) {
        throw std::runtime_error(file.string() + " cannot be read");
    }
    return data;
}

}  // namespace

// An exception leaving the entry point is not caught: like the fuzzer, the run ends there with
// the exception's message.
int main(int argc, char** argv) {
    std::vector<fs::path> files;
    try {
        files = inputs(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 2;
    }
    if (files.empty()) {
        std::fprintf(stderr, "%s: no inputs to replay\n", argv[0]);
        return 2;
    }
    auto empty = std::make_unique<uint8_t[]>(0);
    LLVMFuzzerTestOneInput(empty.get(), 0);
    for (const fs::path& file : files) {
        std::printf("replaying %s\n", file.string().c_str());
        std::fflush(stdout);
        size_t size = 0;
        std::unique_ptr<uint8_t[]> data;
        try {
            data = bytes(file, size);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
            return 2;
        }
        LLVMFuzzerTestOneInput(data.get(), size);
    }
    std::printf("%zu inputs replayed\n", files.size() + 1);
    return 0;
}
