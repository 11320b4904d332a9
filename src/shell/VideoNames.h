#pragma once

#include <array>
#include <string>

namespace NuvUtils {

// File names of the packaged videos, and the numbers that game videos take from scene names.
struct VideoNames {
    // Start-up logo.
    static constexpr const char* LOGO = "logo.mp4";
    // Intro.
    static constexpr const char* INTRO = "intro.mp4";

    // A lesson or other action of a chapter's list: its target + ".mp4".
    static std::string lesson(const std::string& actionTarget);
    // "c" + chapter + "o" + game + "g" (good end) or "b" (any other end) + ".mp4".
    static std::string gameOutro(int chapter, int game, bool good);
    // "c" + chapter + "i" + game + ".mp4".
    static std::string gameIntro(int chapter, int game);

    // The game number of a scene name: every "cap" removed, then the decimal number after
    // "game". Throws FormatError when there is none.
    static int gameNumberOf(const std::string& sceneName);
    // [chapter, game] by the single-digit rule: with every "cap" and "game" removed, the
    // first character is the chapter and the second the game (cap1game12 gives 1, 1).
    // Throws FormatError when they are not two digits.
    static std::array<int, 2> singleDigitNumbersOf(const std::string& name);
};

}  // namespace NuvUtils
