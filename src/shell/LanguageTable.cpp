#include "src/shell/LanguageTable.h"

#include "engine/core/Debug.h"

namespace NuvUtils {

std::string LanguageTable::getText(const std::string& token) {
    auto it = texts.find(token);
    if (it == texts.end()) {
        engine::Debug::LogWarning("Invalid language label!");
        return {};
    }
    return it->second;
}

}  // namespace NuvUtils
