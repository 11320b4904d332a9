#pragma once

#include <memory>
#include <string>

namespace engine {

// A TrueType or OpenType font file. Text of any size is drawn from it (SDL_ttf opens it at the
// sizes needed). Colour emoji come from the emoji font whatever the text's font is.
class Font {
  public:
    Font(std::string file, std::string name);

    // A font resource file; null with one error when it cannot be opened.
    static std::shared_ptr<Font> FromFile(const std::string& file);
    // Liberation Sans, the font of texts that name none; null (reported once) when the system
    // has no copy.
    static std::shared_ptr<Font> defaultFont();
    // A font the engine carries without content, by its file name: "LegacyRuntime.ttf" is the
    // default font. Null, with an error, for any other name.
    static std::shared_ptr<Font> GetBuiltin(const std::string& name);
    // Noto Color Emoji; null (reported once) when the system has no copy.
    static std::shared_ptr<Font> emojiFont();

    const std::string& file() const { return file_; }
    const std::string& name() const { return name_; }

  private:
    std::string file_;
    std::string name_;
};

}  // namespace engine
