#pragma once

#include "src/shell/ISceneNameHandler.h"

namespace NuvUtils {

// Game scene names of the form "cap" + chapter + "game" + game, for example cap2game3.
class DefaultSceneNameHandler : public ISceneNameHandler {
  public:
    std::string contruct(int cap, int game) override;
    // Splits at the first "game"; the part before it, without its leading "cap", is the
    // chapter. Throws FormatError when "game" is missing or a part is not a decimal integer.
    std::array<int, 2> parse(const std::string& name) override;
};

}  // namespace NuvUtils
