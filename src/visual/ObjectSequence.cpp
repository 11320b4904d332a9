/*
 * Keeps one object active out of a list. The setters end in useIndex, which bounds the index,
 * stores it in both index fields, draws and raises the event. A direct write to _currentChild is
 * found by drawIfChanged, which draws without raising the event. Both paths share draw, which
 * leaves the children alone when the right one is already the only active one.
 */
#include "src/visual/ObjectSequence.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace NuvUtils::Visual {

uint32_t ObjectSequence::lastIndex() const {
    return children.empty() ? 0 : static_cast<uint32_t>(children.size() - 1);
}

void ObjectSequence::setCurrentChildIndex(uint32_t spriteIndex) {
    useIndex(spriteIndex, std::to_string(spriteIndex));
}

void ObjectSequence::setCurrentChildIndex(int spriteIndex) {
    // A negative index becomes the largest uint64_t, so it fails the bound check in useIndex,
    // while the warning still shows the number passed in: with four children, -1 selects 3.
    const uint64_t requested =
        spriteIndex < 0 ? std::numeric_limits<uint64_t>::max() : static_cast<uint64_t>(spriteIndex);
    useIndex(requested, std::to_string(spriteIndex));
}

void ObjectSequence::useIndex(uint64_t requested, const std::string& shownValue) {
    uint32_t index = static_cast<uint32_t>(requested);
    if (requested >= children.size()) {
        index = lastIndex();
        // With no children lastIndex is 0, so a request for 0 gives no warning.
        if (requested != index) {
            engine::Debug::LogWarning("Cannot set current sprite index to " + shownValue +
                                          ", using " + std::to_string(index) + " instead!",
                                      this);
        }
    }
    // Both fields are set before the event, so listeners read the new index and the next Update
    // has nothing left to draw.
    _currentChild = index;
    _actualCurrentChild = index;
    draw();
    CurrentChildChanged(*this, index);
}

void ObjectSequence::setRandomCurrentChildIndex() {
    setCurrentChildIndex(engine::Random::Range(0, static_cast<int>(children.size())));
}

engine::GameObject* ObjectSequence::CurrentChild() const {
    return _currentChild < children.size() ? children[_currentChild].get() : nullptr;
}

void ObjectSequence::draw() {
    engine::GameObject* current = CurrentChild();
    int shown = 0;
    for (const auto& child : children) {
        if (child && child->activeSelf()) {
            ++shown;
        }
    }
    // Returning here spares the children a needless switch off and on. A child listed twice is
    // counted twice, so it does not take this shortcut.
    if (shown == 1 && current && current->activeSelf()) {
        return;
    }
    for (const auto& child : children) {
        if (child) {
            child->SetActive(false);
        }
    }
    // Switched on after the loop has switched the others off, so it ends active even if it is
    // listed more than once.
    if (current) {
        current->SetActive(true);
    }
}

void ObjectSequence::drawIfChanged() {
    if (_currentChild == _actualCurrentChild) {
        return;
    }
    // A directly written index past the end moves to the last child without a warning: 7 with
    // three children becomes 2.
    if (_currentChild >= children.size()) {
        _currentChild = lastIndex();
    }
    draw();
    _actualCurrentChild = _currentChild;
}

void ObjectSequence::Awake() {
    drawIfChanged();
}

void ObjectSequence::Start() {
    if (startRandom) {
        setRandomCurrentChildIndex();
    }
    // Needed even without a random start: with both index fields equal, drawIfChanged in Awake
    // does nothing and the initial look would not be drawn.
    draw();
}

void ObjectSequence::Update() {
    drawIfChanged();
}

engine::Component* ObjectSequence::savedComponentAt(uint32_t index) const {
    if (index >= children.size()) {
        const uint32_t last = lastIndex();
        if (index != last) {
            engine::Debug::LogWarning("Cannot get saved compoment " + std::to_string(index) +
                                          ", using " + std::to_string(last) + " instead!",
                                      this);
        }
        index = last;
    }
    // SavedComponents can be shorter than children, so it needs its own bound check.
    return index < SavedComponents.size() ? SavedComponents[index].get() : nullptr;
}

void ObjectSequence::reportTypeMismatch() const {
    engine::Debug::LogError("Type missmatch, returning null", this);
}

}  // namespace NuvUtils::Visual
