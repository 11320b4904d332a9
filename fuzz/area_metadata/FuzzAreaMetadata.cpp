// Feeds arbitrary text to the area metadata reader: it gives nothing (JSON null), areas, or a
// FormatError.

#include <cstddef>
#include <cstdint>
#include <string>

#include "src/common/Errors.h"
#include "src/magazine/VirtualRevistAreas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        if (auto areas = NuvUtils::Interface::VirtualRevistAreas::Parse(text)) {
            for (const auto& area : areas->Areas()) {
                (void)area.Rect();
                (void)area.Metadata();
            }
        }
    } catch (const NuvUtils::FormatError&) {
    }
    return 0;
}
