/*
 * Turns the last score into a number of lit stars once, at Start.
 */
#include "src/menus/OutroStars.h"

#include <algorithm>

#include "src/menus/StarsScoreHelper.h"

namespace NuvUtils::Interface {

void OutroStars::Start() {
    int value = std::clamp(StarsScoreHelper::GetScore(), 0, 100);
    // The division rounds down: of three stars, 99 lights 297 / 100 = 2.
    size_t lit = static_cast<size_t>(value) * litStars.size() / 100;
    for (size_t i = 0; i < litStars.size(); ++i) {
        if (litStars[i]) {
            litStars[i]->SetActive(i < lit);
        }
        if (i < emptyStars.size() && emptyStars[i]) {
            emptyStars[i]->SetActive(i >= lit);
        }
    }
}

}  // namespace NuvUtils::Interface
