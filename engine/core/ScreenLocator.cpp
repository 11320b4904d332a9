#include "engine/core/ScreenLocator.h"

#include <vector>

namespace engine {
namespace {
std::vector<ScreenLocator::Locator>& locators() {
    static std::vector<ScreenLocator::Locator> list;
    return list;
}
}  // namespace

void ScreenLocator::add(Locator locator) { locators().push_back(std::move(locator)); }

std::optional<Vector2> ScreenLocator::locate(const GameObject& object) {
    for (const auto& l : locators()) {
        if (auto p = l(object)) {
            return p;
        }
    }
    return std::nullopt;
}

}  // namespace engine
