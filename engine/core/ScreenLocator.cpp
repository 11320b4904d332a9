/*
 * Holds a process-wide list of locator functions sorted by rank, and asks them in turn until one
 * returns a point.
 */
#include "engine/core/ScreenLocator.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
struct Ranked {
    ScreenLocator::Rank rank;
    ScreenLocator::Locator locator;
};
std::vector<Ranked>& locators() {
    static std::vector<Ranked> list;
    return list;
}
}  // namespace

void ScreenLocator::add(Locator locator, Rank rank) {
    auto& list = locators();
    // upper_bound lands behind entries of equal rank, so ties keep their order: adding Drawing,
    // then two PointerTarget locators, leaves both pointer targets first, oldest ahead.
    auto after = std::upper_bound(list.begin(), list.end(), rank,
                                  [](Rank r, const Ranked& entry) { return r < entry.rank; });
    list.insert(after, Ranked{rank, std::move(locator)});
}

std::optional<Vector2> ScreenLocator::locate(const GameObject& object) {
    for (const auto& entry : locators()) {
        if (auto p = entry.locator(object)) {
            return p;
        }
    }
    return std::nullopt;
}

}  // namespace engine
