#pragma once

#include <string>
#include <vector>

namespace NuvUtils::GameUtil {

// A named closed interval of integers that configuration objects carry and test numbers
// against. The ends may be written backwards (nrMin > nrMax) but never equal.
class NumberRange {
  public:
    // Which ends of the range count as inside for verify.
    enum class ComparisonMethod : int { EQ_MIN_ONLY = 0, EQ_MAX_ONLY = 1, EQ_NONE = 2, EQ = 3 };

    // The range 0 ... 1, "unnamed".
    NumberRange();
    // Throws std::runtime_error "Minimum and maximum cannot be equal!" when both ends are equal.
    NumberRange(int _min, int _max);
    NumberRange(int _min, int _max, std::string name);

    int min() const { return nrMin; }
    int max() const { return nrMax; }
    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }

    // Whether `nr` lies in the range, with the ends `m` names counted as inside. A value outside
    // the enumeration throws std::runtime_error "Bad comparison method!".
    bool verify(int nr, ComparisonMethod m) const;
    // Every integer from the smaller to the larger end, ascending, both ends included.
    std::vector<int> getArray() const;
    // "[" nrMin "-" nrMax "]", for example [0-10] or [-5-3].
    std::string ToString() const;

    // One end (scene field).
    int nrMin = 0;
    // The other end (scene field).
    int nrMax = 1;
    // A label (scene field).
    std::string _name = "unnamed";
};

}  // namespace NuvUtils::GameUtil
