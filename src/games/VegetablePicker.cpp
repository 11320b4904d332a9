/*
 * Runs a series of counting tasks in a garden of vegetables. Start checks the content, draws a
 * number and a kind for every task at once and makes sure the garden can supply them all before
 * DoAsk opens the first. Touching a vegetable toggles its mark, and the marks' active state is the
 * sole record of the child's choice. The check button compares those marks with the task; on
 * success the marked vegetables fly to the girl, and the end of the effect brings the next task or
 * the win.
 */
#include "src/games/VegetablePicker.h"

#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace NuvUtils::Games {

void VegetablePicker::Start() {
    registerSounds(_goodFXClip, _badFXClip, _clips);
    if (!hasEnoughContent()) {
        return;
    }
    rndVegetables.emplace(vegetablesSequences[0]->children, true);
    for (const auto& button : checkButtons) {
        listenTouches(*button, &VegetablePicker::CheckButtonClicked);
    }
    for (const auto& kind : vegetables) {
        for (const auto& vegetable : kind) {
            if (vegetable) {
                listenTouches(*vegetable, &VegetablePicker::VegetableClicked);
            }
        }
    }
    checkButtons[0]->SetActive(true);
    // Every number and kind is fixed before play begins, because gardenHoldsEveryTask adds them up
    // over all tasks. Tasks after the first stay hidden until their turn.
    for (size_t task = 0; task < checkButtons.size(); ++task) {
        numbersSequences[task]->setRandomCurrentChildIndex();
        vegetablesSequences[task]->setCurrentChildIndex(rndVegetables->getRandom(false));
        if (task > 0) {
            showTask(task, false);
        }
    }
    if (!gardenHoldsEveryTask()) {
        return;
    }
    DoAsk();
}

// The first kind sequence is read for the number of kinds, so the null and size checks on the
// tasks have to come before it.
bool VegetablePicker::hasEnoughContent() {
    size_t tasks = checkButtons.size();
    bool complete = girlSequence && tasks > 0 && numbersSequences.size() == tasks &&
                    vegetablesSequences.size() == tasks;
    for (size_t task = 0; complete && task < tasks; ++task) {
        complete = checkButtons[task] && numbersSequences[task] && vegetablesSequences[task];
    }
    if (!complete) {
        failGame("The vegetable game needs for each task a number, a kind and a check button");
        return false;
    }
    size_t kinds = vegetablesSequences[0]->children.size();
    if (kinds == 0 || vegetables.size() < kinds || checkedVegetables.size() != vegetables.size()) {
        failGame("The vegetable game needs vegetables and their marks for each of its " +
                 std::to_string(kinds) + " kinds");
        return false;
    }
    // A vegetable and its mark share kind and index, and markOf relies on both arrays having the
    // same length.
    for (size_t kind = 0; kind < vegetables.size(); ++kind) {
        if (checkedVegetables[kind].Length() != vegetables[kind].Length()) {
            failGame("The vegetable game needs one mark for each vegetable of kind " +
                     std::to_string(kind));
            return false;
        }
    }
    return true;
}

// Number pictures count from one, so child index 0 asks for 1. If two tasks draw kind 2 with
// number indices 2 and 1, they want 3 + 2 = 5 vegetables, and a garden with 4 of that kind fails
// the game.
bool VegetablePicker::gardenHoldsEveryTask() {
    // Harvested vegetables leave the garden, so a kind asked twice needs both counts.
    std::map<int, int> wanted;
    for (size_t task = 0; task < checkButtons.size(); ++task) {
        wanted[static_cast<int>(vegetablesSequences[task]->CurrentChildIndex())] +=
            static_cast<int>(numbersSequences[task]->CurrentChildIndex()) + 1;
    }
    for (const auto& [kind, count] : wanted) {
        int present = vegetables[static_cast<size_t>(kind)].Length();
        if (present < count) {
            failGame("The vegetable game asks for " + std::to_string(count) +
                     " vegetables of kind " + std::to_string(kind) + " and the garden has " +
                     std::to_string(present));
            return false;
        }
    }
    return true;
}

void VegetablePicker::showTask(size_t task, bool shown) {
    numbersSequences[task]->gameObject().SetActive(shown);
    vegetablesSequences[task]->gameObject().SetActive(shown);
    checkButtons[task]->SetActive(shown);
}

// May return null for an empty slot, so callers test the result.
engine::GameObject* VegetablePicker::markOf(size_t kind, int index) const {
    return checkedVegetables[kind][index].get();
}

// Old marks are cleared before touches open, since any mark left on would be counted in the new
// task.
void VegetablePicker::DoAsk() {
    girlSequence->setCurrentChildIndex(GIRL_WAITING);
    for (size_t kind = 0; kind < checkedVegetables.size(); ++kind) {
        for (int i = 0; i < checkedVegetables[kind].Length(); ++i) {
            if (engine::GameObject* mark = markOf(kind, i)) {
                mark->SetActive(false);
            }
        }
    }
    canClick = true;
    canOkButtonClick = true;
}

void VegetablePicker::VegetableClicked(engine::GameObject* vegetable, Events::MouseEventType type) {
    if (!countsAsClick(type)) {
        return;
    }
    for (size_t kind = 0; kind < vegetables.size(); ++kind) {
        for (int i = 0; i < vegetables[kind].Length(); ++i) {
            if (vegetables[kind][i].get() != vegetable) {
                continue;
            }
            // A change to the marks makes the check button usable again after a wrong try.
            canOkButtonClick = true;
            if (engine::GameObject* mark = markOf(kind, i)) {
                mark->SetActive(!mark->activeSelf());
            }
            return;
        }
    }
}

// One mark of another kind spoils the whole choice, however many right ones there are: with kind 1
// wanted, two marks of kind 1 and one of kind 0 give -1, not 2.
int VegetablePicker::markedCount(int wantedKind) const {
    int count = 0;
    for (size_t kind = 0; kind < checkedVegetables.size(); ++kind) {
        for (int i = 0; i < checkedVegetables[kind].Length(); ++i) {
            engine::GameObject* mark = markOf(kind, i);
            if (!mark || !mark->activeSelf()) {
                continue;
            }
            if (static_cast<int>(kind) != wantedKind) {
                return -1;
            }
            ++count;
        }
    }
    return count;
}

void VegetablePicker::CheckButtonClicked(engine::GameObject* button, Events::MouseEventType type) {
    if (!countsAsClick(type) || !canOkButtonClick) {
        return;
    }
    // The task is found through the pressed button, not through currentVegetablesToAsk; an unknown
    // button is ignored.
    size_t task = 0;
    while (task < checkButtons.size() && checkButtons[task].get() != button) {
        ++task;
    }
    if (task == checkButtons.size()) {
        return;
    }
    int kind = static_cast<int>(vegetablesSequences[task]->CurrentChildIndex());
    int wanted = static_cast<int>(numbersSequences[task]->CurrentChildIndex()) + 1;
    // The wanted number is at least 1, so both an empty choice (0) and a mixed one (-1) count as
    // wrong.
    if (markedCount(kind) != wanted) {
        loseLife(lifeHUD.get(), "END GAME BAD!");
        // The button stays dead until a vegetable is touched, so pressing it again on the same
        // wrong marks costs no second life.
        canOkButtonClick = false;
        playBadSound();
        engine::Debug::Log("Bad click!");
        girlSequence->setCurrentChildIndex(GIRL_DISAPPOINTED);
        return;
    }
    // Touches stay closed through the harvest and the effect; DoAsk opens them for the next task.
    canClick = false;
    engine::Debug::Log("Good click!");
    playGoodSound();
    girlSequence->setCurrentChildIndex(GIRL_PLEASED);
    harvestMarked();
    playSuccessEffect(goodEffect, button->transform().position(), false,
                      [this] { GoodEffectDone(); });
}

// Works from the marks that markedCount has just approved, so it must run before DoAsk clears
// them. Each vegetable shrinks to nothing while it travels to the girl, both over moveTime, and is
// then switched off.
void VegetablePicker::harvestMarked() {
    engine::Vector3 girl = girlSequence->transform().position();
    for (size_t kind = 0; kind < vegetables.size(); ++kind) {
        for (int i = 0; i < vegetables[kind].Length(); ++i) {
            engine::GameObject* mark = markOf(kind, i);
            engine::GameObject* vegetable = vegetables[kind][i].get();
            if (!mark || !mark->activeSelf() || !vegetable) {
                continue;
            }
            mark->SetActive(false);
            // The callback runs after this loop has moved on, so it holds its own reference and
            // tests it before use.
            engine::Ref<engine::GameObject> flying = vegetable;
            engine::Tweens::Scale(vegetable->transform(), 0.0f, moveTime)
                .SetEase(engine::Ease::Linear);
            engine::Tweens::Move(vegetable->transform(), girl, moveTime)
                .SetEase(engine::Ease::Linear)
                .OnComplete([flying] {
                    if (flying) {
                        flying->SetActive(false);
                    }
                });
        }
    }
}

// Moves from one task to the next by index: with 3 tasks, the effects of tasks 0 and 1 show the
// next one, and that of task 2 raises the index to 3 and wins.
void VegetablePicker::GoodEffectDone() {
    showTask(static_cast<size_t>(currentVegetablesToAsk), false);
    ++currentVegetablesToAsk;
    if (currentVegetablesToAsk < static_cast<int>(checkButtons.size())) {
        showTask(static_cast<size_t>(currentVegetablesToAsk), true);
        DoAsk();
        return;
    }
    winGame("END GAME GOOD!");
}

}  // namespace NuvUtils::Games
