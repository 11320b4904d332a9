/*
 * Settles the scene name at Start, then loads that scene through the navigator on a click.
 */
#include "src/menus/SceneLoaderButton.h"

#include <algorithm>
#include <cctype>

#include "src/menus/PointerEvents.h"
#include "src/shell/Navigator.h"

namespace NuvUtils::Interface {

namespace {

// An empty text is blank too, since all_of holds over no characters.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void SceneLoaderButton::Start() {
    if (blank(sceneToLoad)) {
        sceneToLoad = gameObject().name;
    }
    // clicked is virtual, so a subclass's override runs from this one subscription.
    GetOrAddMouseEvents(gameObject()).MouseEvent.add(this, &SceneLoaderButton::clicked);
}

void SceneLoaderButton::clicked(engine::GameObject*, Events::MouseEventType type) {
    if (type == Events::MouseEventType::CLICK) {
        Navigator::getInstance().LoadLevel(sceneToLoad);
    }
}

}  // namespace NuvUtils::Interface
