/*
 * Runs the chapter screen on top of the shared ActionList. Start shows the root of the open
 * chapter, sorts its elements into lessons and games, subscribes to their pointer events and
 * selects the element of the current action. Clicks change the selection through ActiveELement,
 * which also moves the indicator. Play hands the selected element back to the chapter, which finds
 * the matching action and runs it.
 */
#include "src/menus/CapitolInterface.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "src/menus/ActionList.h"
#include "src/menus/PointerEvents.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneNames.h"

namespace NuvUtils::Interface {

void CapitolInterface::Start() {
    int index = ActionList::currentChapterIndex();
    // The order of the tests matters: the range is checked before the slot is read, and an empty
    // slot counts as no root.
    if (index < 0 || index >= static_cast<int>(capitols.size()) || !capitols[index]) {
        engine::Debug::LogError("The chapter screen has no root for chapter index " +
                                std::to_string(index));
        // Without a chapter the screen still lets the child go back to the menu.
        if (backButton) {
            GetOrAddMouseEvents(*backButton).MouseEvent.add(this, &CapitolInterface::handleGoBack);
        }
        return;
    }
    engine::GameObject& root = *capitols[static_cast<size_t>(index)];
    root.SetActive(true);
    // Only direct children are looked at, and those without an Element get no pointer events.
    for (const auto& child : root.children()) {
        Element* element = child->GetComponent<Element>();
        if (!element) {
            continue;
        }
        // The name decides the kind before the element is sorted in.
        element->resolveFromName();
        if (element->getElementType() == CapElementType::GAME) {
            gameElements.emplace_back(element);
        } else {
            lessonElements.emplace_back(element);
        }
        Events::MouseEventSystem& events = GetOrAddMouseEvents(*child);
        // Needed for doElementClick, which tells a selecting click from a playing double click.
        events.hasDoubleClick = true;
        events.MouseEvent.add(this, &CapitolInterface::doElementClick);
        capitolElements.emplace_back(element);
    }
    // Must follow the loop, because it searches the lists filled there.
    SelectActive();
    if (backButton) {
        GetOrAddMouseEvents(*backButton).MouseEvent.add(this, &CapitolInterface::handleGoBack);
    }
    if (playButton) {
        GetOrAddMouseEvents(*playButton).MouseEvent.add(this, &CapitolInterface::handlePlay);
    }
}

void CapitolInterface::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Navigator::getInstance().LoadLevel(SceneNames::INTERFACE);
    }
}

void CapitolInterface::handleGoBack(engine::GameObject*, Events::MouseEventType type) {
    if (type == Events::MouseEventType::CLICK) {
        Navigator::getInstance().LoadLevel(SceneNames::INTERFACE);
    }
}

void CapitolInterface::handlePlay(engine::GameObject*, Events::MouseEventType type) {
    if (type != Events::MouseEventType::CLICK) {
        return;
    }
    ActionList* chapter = ActionList::currentChapter();
    if (!chapter) {
        engine::Debug::LogWarning("No chapter is open to play");
        return;
    }
    // The action is chosen before it is run, so when no action fits the element the exception
    // leaves this method before anything starts.
    chapter->setCurrentActionFromElement(ActiveELement());
    chapter->ProccessAction(false);
}

void CapitolInterface::doElementClick(engine::GameObject* targetObject,
                                      Events::MouseEventType type) {
    if (type == Events::MouseEventType::DOUBLE_CLICK) {
        // Passed on as a CLICK because handlePlay ignores other types. What plays is the selected
        // element; targetObject is not consulted.
        handlePlay(targetObject, Events::MouseEventType::CLICK);
    } else if (type == Events::MouseEventType::CLICK && targetObject) {
        ActiveELement(targetObject->GetComponent<Element>());
    }
}

// Returns the first match in child order, or null. Emptied references are skipped, and a null
// description matches nothing.
Element* CapitolInterface::firstMatching(const std::vector<engine::Ref<Element>>& elements,
                                         const IElement* description) {
    for (const auto& element : elements) {
        if (element && element->isSameElementMetadata(description)) {
            return element.get();
        }
    }
    return nullptr;
}

// Works in three steps: find an action, optionally step past the non-visual ones, then look for
// its element. If the last step finds no element, the selection stays as it was.
void CapitolInterface::SelectActive() {
    ActionList* chapter = ActionList::currentChapter();
    InterfaceAction* action = chapter ? chapter->CurrentAction() : nullptr;
    if (!action && chapter) {
        // With no current action, the one just before currentIndex is used: at currentIndex 4 that
        // is action 3.
        action = chapter->getActionAt(chapter->currentIndex - 1);
    }
    // With no action to go by, the first lesson is selected, if there is one.
    if (!action) {
        if (!lessonElements.empty()) {
            ActiveELement(lessonElements.front().get());
        }
        return;
    }
    if (skipNoneVisual) {
        // This moves the chapter itself forward, not just a local position. When NextAction
        // reports no further action, the method leaves without selecting anything.
        while (action && action->subType == ActionSubType::NON_VISUAL) {
            if (!chapter->NextAction()) {
                return;
            }
            action = chapter->getActionAt(chapter->currentIndex - 1);
        }
        if (!action) {
            return;
        }
    }
    // Held here so that the raw pointer given to both searches stays valid.
    std::shared_ptr<IElement> description = action->parseName();
    Element* match = firstMatching(lessonElements, description.get());
    if (!match) {
        match = firstMatching(gameElements, description.get());
    }
    if (match) {
        ActiveELement(match);
    }
}

// Null clears the selection; JumpTo then returns early and the indicator stays where it was.
void CapitolInterface::ActiveELement(Element* element) {
    activeELement = element;
    JumpTo();
}

void CapitolInterface::JumpTo() {
    Element* selected = ActiveELement();
    if (!selected || !indicator) {
        return;
    }
    indicator->transform().position(selected->transform().position());
    indicator->UpdateIndicator(selected);
}

// Builds a new list on each call and leaves out references that have become empty.
std::vector<Element*> CapitolInterface::currentCapitolElements() const {
    std::vector<Element*> elements;
    for (const auto& element : capitolElements) {
        if (element) {
            elements.push_back(element.get());
        }
    }
    return elements;
}

}  // namespace NuvUtils::Interface
