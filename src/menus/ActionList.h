#pragma once

#include <memory>
#include <vector>

#include "src/menus/IElement.h"
#include "src/menus/InterfaceAction.h"

namespace NuvUtils::Interface {

// The ordered actions of one chapter and the position reached in it. The lists of all chapters
// and the open chapter are class-wide; each list keeps its position between visits.
class ActionList {
  public:
    explicit ActionList(std::vector<InterfaceAction> actions);

    // The open chapter's index; -1 when none is open.
    static int currentChapterIndex();
    static void currentChapterIndex(int index);
    // The list of the open chapter, or null when the index names none.
    static ActionList* currentChapter();
    // Every chapter's list, in the product configuration's order.
    static const std::vector<std::unique_ptr<ActionList>>& chapters();
    // Appends a chapter of these actions; returns its index.
    static int AddCapitol(std::vector<InterfaceAction> tempActions);

    // The action at currentIndex, or the last action when the index is at or past the end;
    // null for an empty list.
    InterfaceAction* CurrentAction();
    // Advances when there is a next action; false (and no move) otherwise.
    bool NextAction();
    // The action at `index`, or null when there is none.
    InterfaceAction* getActionAt(int index);
    // The first action that belongs to `element`. Throws ArgumentError "Could not find action
    // with same definition as element!" when none does.
    InterfaceAction& getActionFromElement(const IElement* element);
    // Moves to the action that belongs to `element` (same error).
    void setCurrentActionFromElement(const IElement* element);
    // Runs the current action (after advancing first, when asked). Past the end the chapter
    // is finished: the index goes back to the last real action and the main menu opens.
    void ProccessAction(bool advanceBeforeProccess);
    // Back to the first action.
    void Reset() { currentIndex = 0; }
    // Number of actions.
    int Count() const { return static_cast<int>(actions.size()); }

    // The position of the current action.
    int currentIndex = 0;

  private:
    void Proccess(InterfaceAction& targetAction);

    std::vector<InterfaceAction> actions;
};

}  // namespace NuvUtils::Interface
