/*
 * Gives a chapter button its kind and number, read from the object's name or set directly, and
 * compares them with another element's. CapitolInterface may resolve the name before Start does;
 * whichever call comes first does the work.
 */
#include "src/menus/Element.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace NuvUtils::Interface {

bool Element::isSameElementMetadata(const IElement* b) const {
    return b && b->getElementID() == ElementID && b->getElementType() == type;
}

void Element::Start() {
    resolveFromName();
}

void Element::resolveFromName() {
    if (!tryToResolve) {
        return;
    }
    // Lower-cased so that "Lesson3" and "LESSON3" both match.
    std::string name = gameObject().name;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("lesson") != std::string::npos || name.find("part") != std::string::npos) {
        type = CapElementType::LESSON;
        gameObject().AddComponent<engine::BoxCollider2D>();
    }
    // Tested after the lesson words, so the game kind wins when a name holds both.
    if (name.find("game") != std::string::npos || name.find("joc") != std::string::npos) {
        type = CapElementType::GAME;
        gameObject().AddComponent<engine::CircleCollider2D>();
    }
    // "Lesson3" gives 3; without a final digit ElementID keeps its value.
    if (!name.empty() && name.back() >= '0' && name.back() <= '9') {
        ElementID = name.back() - '0';
    }
    // Stops a later call from adding a second collider.
    tryToResolve = false;
}

}  // namespace NuvUtils::Interface
