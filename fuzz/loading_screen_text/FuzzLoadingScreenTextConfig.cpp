// Feeds arbitrary text to the loading screen's text configuration reader. The loading screen
// passes over a FormatError with the defaults, so nothing else may leave the reader; what it
// reads must come back unchanged from its own JSON form.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "src/common/Errors.h"
#include "src/shell/LoadingScreenTextConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::setConsoleSink(false);
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto config = NuvUtils::LoadingScreenTextConfig::FromJson(text);
        std::string json = config.ToJson();
        if (NuvUtils::LoadingScreenTextConfig::FromJson(json).ToJson() != json) {
            std::abort();
        }
    } catch (const NuvUtils::FormatError&) {
    }
    return 0;
}
