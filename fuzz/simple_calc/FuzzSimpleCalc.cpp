// Feeds arbitrary text to the exercise reader: it either reads an exercise, whose own text reads
// back to the same exercise, or says why not and holds nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "src/gameutil/SimpleCalc.h"

using NuvUtils::MathUtil::SimpleCalc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::setConsoleSink(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<SimpleCalc> calc;
    auto result = SimpleCalc::FromString(text, calc);
    if ((result == SimpleCalc::ParseResult::SUCCES) != calc.has_value()) {
        std::abort();
    }
    if (calc) {
        std::optional<SimpleCalc> again;
        if (SimpleCalc::FromString(calc->ToString(), again) != SimpleCalc::ParseResult::SUCCES ||
            !(*again == *calc)) {
            std::abort();
        }
        std::vector<bool> spots;
        (void)calc->HasTrecere(spots);
        (void)calc->ToString(true);
        (void)calc->GetHashCode();
    }
    return 0;
}
