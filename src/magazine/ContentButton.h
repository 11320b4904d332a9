#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Interface {

// An entry of the magazine's contents panel: the page its chapter begins on. The entry's
// object carries the UI button the reader wires to that page.
class ContentButton : public engine::Component {
  public:
    ContentButton() = default;
    ContentButton(const ContentButton&) = default;

    // Whether the entry's button can be pressed.
    void SetInteractive(bool interactive);

    // The page number the entry opens.
    int chapterPageIndex = 0;
};

}  // namespace NuvUtils::Interface
