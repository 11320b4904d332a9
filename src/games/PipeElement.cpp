/*
 * Keeps the shown child and `activePipe` in step with `_elementType`. Update compares the type
 * with the last one applied, so a change made elsewhere reaches `activePipe` at the next Update.
 */
#include "src/games/PipeElement.h"

namespace NuvUtils::Games {

void PipeElement::Awake() {
    ObjectSequence::Awake();
    takeShownPipe();
}

void PipeElement::Update() {
    if (_elementType != _oldElementType) {
        _oldElementType = _elementType;
        setCurrentChildIndex(static_cast<int>(_elementType));
        takeShownPipe();
    }
    ObjectSequence::Update();
}

// Must run after the child index changes, or routes would still use the old shape's colliders.
void PipeElement::takeShownPipe() {
    engine::GameObject* shown = CurrentChild();
    activePipe = shown ? shown->GetComponent<Pipe>() : nullptr;
}

}  // namespace NuvUtils::Games
