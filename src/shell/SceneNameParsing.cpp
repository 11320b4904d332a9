/*
 * Cuts marker words out of scene names and reads what is left as a number, refusing text that is
 * not wholly a number.
 */
#include "src/shell/SceneNameParsing.h"

#include <charconv>

#include "src/common/Errors.h"

namespace NuvUtils::SceneNameParsing {

int parseDecimal(std::string_view text, const std::string& name) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the "a" of "12a" without an error; the ptr test is what rejects it.
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw FormatError("Scene name " + name + " does not hold a valid number: \"" +
                          std::string(text) + "\"");
    }
    return value;
}

std::string removeAll(std::string text, std::string_view word) {
    // `word` must not be empty, or the same position would match for ever.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
        text.erase(at, word.size());
    }
    return text;
}

}  // namespace NuvUtils::SceneNameParsing
