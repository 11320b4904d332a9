// Feeds arbitrary text to the progress line reader, whole and split at line breaks and carriage
// returns as the download tool's output arrives. A percentage read is -1 or a number the line
// holds; every reading is total.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/data/net/CurlProgress.h"

using NuvUtils::Data::CurlProgress;

namespace {
void readLine(const std::string& line) {
    if (auto progress = CurlProgress::Parse(line)) {
        if (progress->percent < -1) {
            std::abort();
        }
    }
    (void)CurlProgress::Trim(line);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    readLine(text);
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            readLine(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return 0;
}
