#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvUtils::MathUtil {

// The four operations of the exercises; the value is the position of the sign in "+-*/".
enum class MathOperation : int { ADDITION = 0, SUBTRACTION = 1, MULTIPLICATION = 2, DIVISION = 3 };

// One arithmetic exercise for young pupils: two whole-number terms and an operation. It
// computes its result, writes itself as text ("12+7=19"), reads itself back from typed text and
// tells whether solving it on paper needs a "trecere" (crossing over ten: a carry in an
// addition, a borrow in a subtraction). Immutable; made only through Create.
class SimpleCalc {
  public:
    // Outcome of reading an exercise from text.
    enum class ParseResult : int {
        SUCCES = 0,
        INVALID_CHAR = 1,
        TO_MANY_OPERATIONS = 2,
        NO_OPERATION = 3,
        NO_EQUAL = 4,
        EMPTY_TERM = 5,
        INVALID_TERM = 6,
        WRONG_RESULT = 7,
        CALC_CREATE_FAILD = 8,
    };

    // Makes the exercise into `calc` and returns true. A division whose first term is not an
    // exact multiple of the second (0 / 0 being the only division by 0 accepted) is refused:
    // `calc` is emptied and the result is false.
    static bool Create(int firstTerm, int secondTerm, MathOperation operation,
                       std::optional<SimpleCalc>& calc);

    // The result in wrapping 32-bit arithmetic; a division truncates toward zero. An operation
    // outside the enumeration throws std::runtime_error.
    int getResult() const;
    // first term, sign, second term, "=", result, without spaces.
    std::string ToString() const;
    // With `reverse` the terms change places and the result stays (7+12=19, 4-9=5).
    std::string ToString(bool reverse) const;
    // Whether an addition or subtraction needs a trecere; `foundSpots` gets one entry per digit
    // column, most significant first, true where that column passes a carry or borrow on.
    // Multiplication and division are not checked: a warning is logged, `foundSpots` is empty
    // and the result is true.
    bool HasTrecere(std::vector<bool>& foundSpots) const;
    // Reads an exercise typed as text ("3x4=12", "8:2=4"); `value` holds it on SUCCES and is
    // empty otherwise.
    static ParseResult FromString(std::string_view val, std::optional<SimpleCalc>& value);

    // Same text.
    bool Equals(const SimpleCalc& other) const { return ToString() == other.ToString(); }
    bool operator==(const SimpleCalc& other) const { return Equals(other); }
    // second - operation * 2087829359 - first * 1521134295 + 2039762824, wrapping in 32 bits.
    int GetHashCode() const;

    MathOperation operation() const { return op; }
    int FirstTerm() const { return firstTerm; }
    int SecondTerm() const { return secondTerm; }

  private:
    SimpleCalc(int first, int second, MathOperation operation)
        : op(operation), firstTerm(first), secondTerm(second) {}

    MathOperation op;
    int firstTerm;
    int secondTerm;
};

// The text sign of an operation: "+", "-", "*" or "/". An operation outside the enumeration
// throws std::runtime_error.
const char* SignOf(MathOperation operation);

}  // namespace NuvUtils::MathUtil

// Exercises are kept in hash sets by the games that remember them.
template <>
struct std::hash<NuvUtils::MathUtil::SimpleCalc> {
    std::size_t operator()(const NuvUtils::MathUtil::SimpleCalc& c) const noexcept {
        return static_cast<std::size_t>(static_cast<unsigned int>(c.GetHashCode()));
    }
};
