#pragma once

#include <array>
#include <string>

namespace NuvUtils {

// Writes chapter and game numbers into a game scene name and reads them back.
class ISceneNameHandler {
  public:
    virtual ~ISceneNameHandler() = default;
    // The scene name of game `game` of chapter `cap`.
    virtual std::string contruct(int cap, int game) = 0;
    // [chapter, game] of a game scene name; throws FormatError for other names.
    virtual std::array<int, 2> parse(const std::string& name) = 0;
};

}  // namespace NuvUtils
