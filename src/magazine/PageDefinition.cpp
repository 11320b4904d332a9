/*
 * Derives a spread's name and its page membership from pageNumbers alone, without touching the
 * pictures.
 */
#include "src/magazine/PageDefinition.h"

#include <algorithm>

namespace NuvUtils::Interface {

std::string PageDefinition::ToString() const {
    std::string text;
    for (size_t i = 0; i < pageNumbers.size(); ++i) {
        // No separator precedes the first number, so a single page 1 gives "1".
        if (i > 0) {
            text += "-";
        }
        text += std::to_string(pageNumbers[i]);
    }
    return text;
}

bool PageDefinition::contains(int pageNumber) const {
    return std::find(pageNumbers.begin(), pageNumbers.end(), pageNumber) != pageNumbers.end();
}

}  // namespace NuvUtils::Interface
