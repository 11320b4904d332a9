#pragma once

#include <cstddef>
#include <vector>

#include "src/menus/InterfaceAction.h"

namespace NuvUtils::Interface {

// One chapter as the product configuration edits it: its actions in order.
struct CapitolList {
    CapitolList() = default;
    // A chapter of `size` empty actions.
    explicit CapitolList(size_t size) : elements(size) {}

    // A list of new actions with the same type, target and sub-type.
    CapitolList Clone() const;
    size_t Length() const { return elements.size(); }
    InterfaceAction& operator[](size_t index) { return elements.at(index); }
    const InterfaceAction& operator[](size_t index) const { return elements.at(index); }

    std::vector<InterfaceAction> elements;
};

}  // namespace NuvUtils::Interface
