/*
 * Holds two integer ends and a label, tests numbers against the ends and lists the integers they
 * span.
 */
#include "src/gameutil/NumberRange.h"

#include <algorithm>
#include <stdexcept>

namespace NuvUtils::GameUtil {

NumberRange::NumberRange() = default;

NumberRange::NumberRange(int _min, int _max) : NumberRange(_min, _max, "unnamed") {}

// The two-argument constructor comes through here too, so both get the check for equal ends. The
// ends are stored in the order given.
NumberRange::NumberRange(int _min, int _max, std::string name)
    : nrMin(_min), nrMax(_max), _name(std::move(name)) {
    if (_min == _max) {
        throw std::runtime_error("Minimum and maximum cannot be equal!");
    }
}

bool NumberRange::verify(int nr, ComparisonMethod m) const {
    switch (m) {
        case ComparisonMethod::EQ_MIN_ONLY:
            return nrMin <= nr && nr < nrMax;
        case ComparisonMethod::EQ_MAX_ONLY:
            return nrMin < nr && nr <= nrMax;
        case ComparisonMethod::EQ_NONE:
            return nrMin < nr && nr < nrMax;
        case ComparisonMethod::EQ:
            return nrMin <= nr && nr <= nrMax;
    }
    // Reached only when m holds a value outside the enumeration, for example through a cast.
    throw std::runtime_error("Bad comparison method!");
}

std::vector<int> NumberRange::getArray() const {
    const int low = std::min(nrMin, nrMax);
    const int high = std::max(nrMin, nrMax);
    std::vector<int> out;
    // The count and the loop use long long because a wide range has more values than an int can
    // hold, and v must be able to pass the largest int to end the loop. Ends 5 and 2 give 5 - 2 +
    // 1 = 4 values.
    out.reserve(static_cast<size_t>(static_cast<long long>(high) - low + 1));
    for (long long v = low; v <= high; ++v) {
        out.push_back(static_cast<int>(v));
    }
    return out;
}

std::string NumberRange::ToString() const {
    return "[" + std::to_string(nrMin) + "-" + std::to_string(nrMax) + "]";
}

}  // namespace NuvUtils::GameUtil
