#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/MouseEventType.h"
#include "src/menus/Element.h"
#include "src/menus/Indicator.h"

namespace NuvUtils::Interface {

// The chapter screen ("Interface_Capitol"): shows the open chapter's lesson and game elements,
// marks the one that belongs to the chapter's current action, and starts the selected
// element's action on play (or on a double click). Back and Escape return to the main menu.
class CapitolInterface : public engine::Component {
  public:
    CapitolInterface() = default;
    CapitolInterface(const CapitolInterface&) = default;

    // Opens the chapter's root, wires its elements and the buttons, selects the current
    // action's element.
    void Start() override;
    void Update() override;

    // Back to the main menu on a click.
    void handleGoBack(engine::GameObject* target, Events::MouseEventType type);
    // On a click: the chapter moves to the selected element's action and runs it. Throws
    // ArgumentError when no action belongs to that element; nothing starts then.
    virtual void handlePlay(engine::GameObject* target, Events::MouseEventType type);
    // A click selects the element; a double click plays it.
    virtual void doElementClick(engine::GameObject* targetObject, Events::MouseEventType type);
    // Selects the element of the chapter's current action (lessons before games).
    void SelectActive();
    // Moves the indicator onto the selected element and shows the marker of its kind.
    void JumpTo();

    // The selected element; setting it also moves the indicator.
    Element* ActiveELement() const { return activeELement.get(); }
    void ActiveELement(Element* element);
    // Every element of the shown chapter, in child order.
    std::vector<Element*> currentCapitolElements() const;

    engine::Ref<engine::GameObject> backButton;
    engine::Ref<Indicator> indicator;
    engine::Ref<engine::GameObject> playButton;
    // One root per chapter, holding the chapter's elements as direct children.
    std::vector<engine::Ref<engine::GameObject>> capitols;
    // Skip NON_VISUAL actions when choosing the element to select.
    bool skipNoneVisual = false;

  protected:
    std::vector<engine::Ref<Element>> lessonElements;
    std::vector<engine::Ref<Element>> gameElements;

  private:
    // The first element of `elements` that the description matches.
    static Element* firstMatching(const std::vector<engine::Ref<Element>>& elements,
                                  const IElement* description);

    engine::Ref<Element> activeELement;
    std::vector<engine::Ref<Element>> capitolElements;
};

}  // namespace NuvUtils::Interface
