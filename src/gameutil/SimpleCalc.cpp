/*
 * Builds, solves, prints and reads back a two-term arithmetic exercise. Create is the gate that
 * refuses inexact divisions, and FromString goes through it too before comparing the typed result
 * with getResult. ToString prints that same computed result, and equality rests on this text.
 * HasTrecere works separately, on the decimal digits of the terms, column by column as on paper.
 */
#include "src/gameutil/SimpleCalc.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace NuvUtils::MathUtil {

namespace {

constexpr std::string_view kSigns = "+-*/";

// Decimal digits, most significant first; 0 and negative terms have none.
std::vector<int> digitsOf(int term) {
    std::vector<int> digits;
    // Takes the lowest digit first, so 305 is collected as 5, 0, 3 and has to be reversed
    // afterwards.
    for (int v = term; v > 0; v /= 10) {
        digits.push_back(v % 10);
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

bool parseInt32(std::string_view text, int& out) {
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, out);
    // Both conditions matter: the error code catches values beyond int, such as 2147483648, and
    // the end check catches leftover characters after a number.
    return ec == std::errc() && end == last;
}

std::string_view trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

const char* SignOf(MathOperation operation) {
    switch (operation) {
        case MathOperation::ADDITION:
            return "+";
        case MathOperation::SUBTRACTION:
            return "-";
        case MathOperation::MULTIPLICATION:
            return "*";
        case MathOperation::DIVISION:
            return "/";
    }
    throw std::runtime_error("Unknown math operation " +
                             std::to_string(static_cast<int>(operation)));
}

bool SimpleCalc::Create(int firstTerm, int secondTerm, MathOperation operation,
                        std::optional<SimpleCalc>& calc) {
    // Emptied before the check, so a refused division cannot leave an earlier exercise in `calc`.
    calc.reset();
    if (operation == MathOperation::DIVISION) {
        // Zero is tested first because a remainder by 0 is undefined. The 64-bit operand also
        // keeps the lowest int % -1 from overflowing. 8 / 2 leaves 0 and passes, 7 / 2 leaves 1
        // and is refused.
        const bool exact =
            secondTerm == 0 ? firstTerm == 0 : static_cast<int64_t>(firstTerm) % secondTerm == 0;
        if (!exact) {
            return false;
        }
    }
    calc = SimpleCalc(firstTerm, secondTerm, operation);
    return true;
}

int SimpleCalc::getResult() const {
    // In 64 bits no operation on two ints can overflow, not even the lowest int divided by -1.
    // Only the final cast wraps: 2147483647 + 1 becomes -2147483648.
    const int64_t a = firstTerm;
    const int64_t b = secondTerm;
    int64_t r = 0;
    switch (op) {
        case MathOperation::ADDITION:
            r = a + b;
            break;
        case MathOperation::SUBTRACTION:
            r = a - b;
            break;
        case MathOperation::MULTIPLICATION:
            r = a * b;
            break;
        case MathOperation::DIVISION:
            // 0 / 0 passes Create, so it needs a defined result here.
            r = b == 0 ? 0 : a / b;
            break;
        default:
            throw std::runtime_error("Unknown math operation " +
                                     std::to_string(static_cast<int>(op)));
    }
    // Wrapping to 32 bits, as the exercises' arithmetic is defined.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(r)));
}

std::string SimpleCalc::ToString() const {
    return ToString(false);
}

std::string SimpleCalc::ToString(bool reverse) const {
    const int left = reverse ? secondTerm : firstTerm;
    const int right = reverse ? firstTerm : secondTerm;
    return std::to_string(left) + SignOf(op) + std::to_string(right) + "=" +
           std::to_string(getResult());
}

bool SimpleCalc::HasTrecere(std::vector<bool>& foundSpots) const {
    if (op != MathOperation::ADDITION && op != MathOperation::SUBTRACTION) {
        engine::Debug::LogWarning("trecere check not supported for division and multiplication.");
        foundSpots.clear();
        return true;
    }
    std::vector<int> first = digitsOf(firstTerm);
    std::vector<int> second = digitsOf(secondTerm);
    const size_t length = std::max(first.size(), second.size());
    // Leading zeros line up the columns: 112 + 9 is handled as 112 + 009.
    first.insert(first.begin(), length - first.size(), 0);
    second.insert(second.begin(), length - second.size(), 0);

    foundSpots.assign(length, false);
    bool flag = false;
    bool any = false;
    // Runs from the units column to the left, since each column needs the carry or borrow of the
    // one before. The test precedes the decrement, so index 0 is visited and a length of 0 (0 + 0)
    // skips the loop.
    for (size_t i = length; i-- > 0;) {
        const int carry = flag ? 1 : 0;
        // 47 + 85 gives 7 + 5 = 12, a carry, then 4 + 1 + 8 = 13, another: {true, true}. 52 - 17
        // gives 2 - 7 < 0, a borrow, then 5 - 1 - 1 = 3: {false, true}.
        flag = op == MathOperation::ADDITION ? first[i] + carry + second[i] > 9
                                             : first[i] - carry - second[i] < 0;
        foundSpots[i] = flag;
        any = any || flag;
    }
    return any;
}

SimpleCalc::ParseResult SimpleCalc::FromString(std::string_view val,
                                               std::optional<SimpleCalc>& value) {
    value.reset();
    std::string text(val);
    // The typed signs ':' and 'x' become '/' and '*' up front, so the scan and the sign lookup
    // handle one form.
    std::replace(text.begin(), text.end(), ':', '/');
    std::replace(text.begin(), text.end(), 'x', '*');

    char sign = 0;
    bool hasEqual = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            continue;
        }
        if (c == '=') {
            hasEqual = true;
        } else if (kSigns.find(c) != std::string_view::npos) {
            // A minus counts as an operation wherever it stands, so "-3+4=1" ends here as having
            // too many operations.
            if (sign != 0) {
                return ParseResult::TO_MANY_OPERATIONS;
            }
            sign = c;
        } else {
            return ParseResult::INVALID_CHAR;
        }
    }
    if (sign == 0) {
        return ParseResult::NO_OPERATION;
    }
    if (!hasEqual) {
        return ParseResult::NO_EQUAL;
    }

    const std::string_view all(text);
    const size_t equal = all.find('=');
    const std::string_view terms = all.substr(0, equal);
    std::string_view stated = all.substr(equal + 1);
    stated = stated.substr(0, stated.find('='));
    const size_t signAt = terms.find(sign);
    // The sign was found somewhere in the text, but not before the '=', as in "12=3+4".
    if (signAt == std::string_view::npos) {
        return ParseResult::EMPTY_TERM;
    }
    const std::string_view firstText = trim(terms.substr(0, signAt));
    const std::string_view secondText = trim(terms.substr(signAt + 1));
    stated = trim(stated);
    if (firstText.empty() || secondText.empty() || stated.empty()) {
        return ParseResult::EMPTY_TERM;
    }

    int first = 0;
    int second = 0;
    int result = 0;
    if (!parseInt32(firstText, first) || !parseInt32(secondText, second) ||
        !parseInt32(stated, result)) {
        return ParseResult::INVALID_TERM;
    }

    // Relies on kSigns listing the signs in the order of the MathOperation values: '*' is at
    // position 2, which is MULTIPLICATION.
    const auto operation = static_cast<MathOperation>(kSigns.find(sign));
    std::optional<SimpleCalc> calc;
    if (!Create(first, second, operation, calc)) {
        return ParseResult::CALC_CREATE_FAILD;
    }
    if (calc->getResult() != result) {
        return ParseResult::WRONG_RESULT;
    }
    // Assigned only after the stated result matched, so every earlier return leaves `value` empty.
    value = calc;
    return ParseResult::SUCCES;
}

int SimpleCalc::GetHashCode() const {
    // Unsigned arithmetic makes the wrap-around well defined. The hash uses just the terms and the
    // operation, which also determine the text compared by Equals, so equal exercises hash alike.
    const uint32_t h = static_cast<uint32_t>(secondTerm) - static_cast<uint32_t>(op) * 2087829359u -
                       static_cast<uint32_t>(firstTerm) * 1521134295u + 2039762824u;
    return static_cast<int>(h);
}

}  // namespace NuvUtils::MathUtil
