// Feeds arbitrary text to the run script reader: commands, or a std::runtime_error naming the
// line. Every number of a parsed command is finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/testing/ScriptPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& command : engine::testing::ScriptPlayer::parse(text)) {
            for (double number : command.numbers) {
                if (!std::isfinite(number)) {
                    std::abort();
                }
            }
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
