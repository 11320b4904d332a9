/*
 * Finds font files and hands them out as Font objects, which hold just a path and a name. FromFile
 * opens the file once to test it, while the two system fonts are looked up on first use, by file
 * existence alone, and then shared by all callers.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <initializer_list>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {
// Where Debian's font packages put the two fonts.
constexpr std::initializer_list<const char*> kDefaultFonts = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
};
constexpr std::initializer_list<const char*> kEmojiFonts = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

// The looked flags tell "not searched yet" from "searched and not found", since the pointer is
// null in both cases.
struct SystemFonts {
    std::shared_ptr<Font> latin, emoji;
    bool latinLooked = false, emojiLooked = false;
};
SystemFonts& systemFonts() {
    return StaticSlot<SystemFonts>::get();
}

std::shared_ptr<Font> findFont(std::initializer_list<const char*> candidates, const char* what) {
    for (const char* path : candidates) {
        std::error_code ec;
        // The first existing candidate wins, so list order is preference. With the error_code
        // overload, a path that cannot be examined counts as absent instead of throwing.
        if (std::filesystem::is_regular_file(path, ec)) {
            return std::make_shared<Font>(path, std::filesystem::path(path).stem().string());
        }
    }
    Debug::LogError(std::string("No ") + what + " font found; its text is not drawn");
    return nullptr;
}
}  // namespace

Font::Font(std::string file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}

std::shared_ptr<Font> Font::FromFile(const std::string& file) {
    // TTF_Init counts its calls, so it is made only when the library is not running yet.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Debug::LogError(std::string("Fonts cannot be used: ") + TTF_GetError());
        return nullptr;
    }
    // The size 12 serves this test alone; the handle is closed at once and the Font keeps the
    // path.
    TTF_Font* probe = TTF_OpenFont(file.c_str(), 12);
    if (!probe) {
        Debug::LogError("Font " + file + " could not be read: " + TTF_GetError());
        return nullptr;
    }
    TTF_CloseFont(probe);
    return std::make_shared<Font>(file, std::filesystem::path(file).stem().string());
}

std::shared_ptr<Font> Font::defaultFont() {
    auto& fonts = systemFonts();
    if (!fonts.latinLooked) {
        // Set before the search, so a failed one is not repeated and its error is logged once.
        fonts.latinLooked = true;
        fonts.latin = findFont(kDefaultFonts, "Liberation Sans");
    }
    return fonts.latin;
}

std::shared_ptr<Font> Font::GetBuiltin(const std::string& name) {
    if (name == "LegacyRuntime.ttf") {
        return defaultFont();
    }
    Debug::LogError("No built-in font is named " + name);
    return nullptr;
}

std::shared_ptr<Font> Font::emojiFont() {
    auto& fonts = systemFonts();
    if (!fonts.emojiLooked) {
        fonts.emojiLooked = true;
        fonts.emoji = findFont(kEmojiFonts, "Noto Color Emoji");
    }
    return fonts.emoji;
}

}  // namespace engine
