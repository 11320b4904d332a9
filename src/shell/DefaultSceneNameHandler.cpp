/*
 * Builds and splits scene names; contruct(2, 3) gives cap2game3, and parse turns that back into
 * {2, 3}.
 */
#include "src/shell/DefaultSceneNameHandler.h"

#include "src/common/Errors.h"
#include "src/shell/SceneNameParsing.h"

namespace NuvUtils {

std::string DefaultSceneNameHandler::contruct(int cap, int game) {
    return "cap" + std::to_string(cap) + "game" + std::to_string(game);
}

std::array<int, 2> DefaultSceneNameHandler::parse(const std::string& name) {
    size_t at = name.find("game");
    if (at == std::string::npos) {
        throw FormatError("Scene name " + name + " has no game part");
    }
    std::string_view chapter = std::string_view(name).substr(0, at);
    // The prefix is optional here: "2game3" also gives chapter 2.
    if (chapter.starts_with("cap")) {
        chapter.remove_prefix(3);
    }
    // Skips the four letters of "game"; in cap2game3 it starts at 4, so the number starts at 8.
    std::string_view game = std::string_view(name).substr(at + 4);
    return {SceneNameParsing::parseDecimal(chapter, name),
            SceneNameParsing::parseDecimal(game, name)};
}

}  // namespace NuvUtils
