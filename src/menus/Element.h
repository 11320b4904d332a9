#pragma once

#include "engine/core/Component.h"
#include "src/menus/IElement.h"

namespace NuvUtils::Interface {

// A lesson or game button of the chapter screen, matched to the chapter's actions by kind
// and number. With tryToResolve set it reads both from its object's name on its first frame.
class Element : public engine::Component, public IElement {
  public:
    Element() = default;
    Element(const Element&) = default;

    CapElementType getElementType() const override { return type; }
    int getElementID() const override { return ElementID; }
    // False for none; otherwise true when `b` has this number and this kind.
    bool isSameElementMetadata(const IElement* b) const override;

    void Start() override;
    // Reads kind and number from the name once, when tryToResolve is set: "lesson" or "part"
    // make a lesson with a box collider, "game" or "joc" a game with a circle collider (game
    // wins), and a last character that is a digit is the number.
    void resolveFromName();

    CapElementType type = CapElementType::LESSON;
    int ElementID = 0;
    bool tryToResolve = false;
};

}  // namespace NuvUtils::Interface
