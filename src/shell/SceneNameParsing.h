#pragma once

#include <string>
#include <string_view>

namespace NuvUtils::SceneNameParsing {

// The whole of `text` as a decimal integer; throws FormatError naming the scene `name` otherwise.
int parseDecimal(std::string_view text, const std::string& name);
// `text` with every occurrence of `word` removed.
std::string removeAll(std::string text, std::string_view word);

}  // namespace NuvUtils::SceneNameParsing
