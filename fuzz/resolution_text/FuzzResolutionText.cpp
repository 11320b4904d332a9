// Feeds arbitrary text to the resolution reader: a resolution, which its own text gives back, or
// a FormatError.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/common/Errors.h"
#include "src/data/ResolutionText.h"

using NuvUtils::Data::ResolutionText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto resolution = ResolutionText::Parse(text);
        std::string written = ResolutionText::Format(resolution);
        if (ResolutionText::Format(ResolutionText::Parse(written)) != written) {
            std::abort();
        }
    } catch (const NuvUtils::FormatError&) {
    }
    return 0;
}
