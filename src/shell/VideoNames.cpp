/*
 * Builds the file names of chapter videos and reads chapter and game numbers out of scene names.
 * The builders join their arguments unchecked; the two readers strip marker words first and throw
 * a FormatError quoting the name when the rest does not fit.
 */
#include "src/shell/VideoNames.h"

#include "src/common/Errors.h"
#include "src/shell/SceneNameParsing.h"

namespace NuvUtils {

std::string VideoNames::lesson(const std::string& actionTarget) {
    return actionTarget + ".mp4";
}

std::string VideoNames::gameOutro(int chapter, int game, bool good) {
    // Chapter 1, game 2 gives c1o2g.mp4 for a good end and c1o2b.mp4 otherwise.
    return "c" + std::to_string(chapter) + "o" + std::to_string(game) + (good ? "g" : "b") + ".mp4";
}

std::string VideoNames::gameIntro(int chapter, int game) {
    return "c" + std::to_string(chapter) + "i" + std::to_string(game) + ".mp4";
}

int VideoNames::gameNumberOf(const std::string& sceneName) {
    std::string rest = SceneNameParsing::removeAll(sceneName, "cap");
    size_t at = rest.find("game");
    if (at == std::string::npos) {
        throw FormatError("Scene name " + sceneName + " has no game part");
    }
    // Skips the four letters of "game": cap1game12 becomes 1game12, and 12 is parsed.
    return SceneNameParsing::parseDecimal(std::string_view(rest).substr(at + 4), sceneName);
}

std::array<int, 2> VideoNames::singleDigitNumbersOf(const std::string& name) {
    std::string digits =
        SceneNameParsing::removeAll(SceneNameParsing::removeAll(name, "cap"), "game");
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The size test comes first, so the two index reads stay in range.
    if (digits.size() < 2 || !isDigit(digits[0]) || !isDigit(digits[1])) {
        throw FormatError("Name " + name + " does not start with a chapter and a game digit");
    }
    return {digits[0] - '0', digits[1] - '0'};
}

}  // namespace NuvUtils
