/*
 * Feeds made-up pointer input to buttons, masks, overlapping canvases and small logging or
 * destroying handlers, then checks which object was reached and in what order. Widgets are placed
 * in canvas units from the canvas centre, while clicks and moves use screen pixels, so canvas (0,
 * 0) is screen (200, 150) here. A test first builds its hierarchy, then steps a frame, and only
 * then sends input, because the event system comes into being during a step. Results are read from
 * click counters passed by pointer, from a shared event list, or from the current selection. The
 * last tests destroy objects or throw from inside handlers to check that dispatch carries on.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Writes down the pointer events its object receives.
class EventLog : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
  public:
    // Borrowed, and must be set before the first event, since note() dereferences it unchecked.
    // Logs that share one vector also record the order of events between objects.
    std::vector<std::string>* out = nullptr;
    void note(const char* what) { out->push_back(gameObject().name + " " + what); }
    void OnPointerEnter(PointerEventData&) override { note("enter"); }
    void OnPointerExit(PointerEventData&) override { note("exit"); }
    void OnPointerDown(PointerEventData&) override { note("down"); }
    void OnPointerUp(PointerEventData&) override { note("up"); }
    void OnPointerClick(PointerEventData&) override { note("click"); }
};

// Fixture for all the tests here. The event list lives in it and not in a test body, so the
// handlers' pointers to it hold until the test has ended.
class Routing : public uitest::UiTest {
  protected:
    // A button with an image at a centre (canvas units from the canvas centre).
    Button& makeButton(const std::string& name, Transform& parent, Vector2 centre, Vector2 size,
                       int* clicks) {
        // The image gives the pointer something to hit; a button without a graphic would have no
        // area for the ray to find.
        auto& rt = makeBox(name, parent, centre, size);
        rt.gameObject().AddComponent<Image>();
        auto& button = rt.gameObject().AddComponent<Button>();
        // Captures the pointer by value, because the parameter is gone once makeButton returns.
        // The counter itself must live as long as the button can be clicked.
        button.onClick.add([clicks] { ++*clicks; });
        return button;
    }

    // Queuing alone changes nothing until a frame is stepped. One step per move makes each
    // position a pointer state of its own, so two moves in a row give two rounds of enter and exit
    // events.
    void move(Vector2 to) {
        Input::queue({InputEvent::Kind::MouseMove, to, 0, KeyCode::None});
        h.step();
    }

    std::vector<std::string> events;
};

TEST_F(Routing, ClickGoesToTheTopMostRayTarget) {
    Canvas& canvas = makeCanvas();
    int below = 0, above = 0;
    // Below covers x 150 to 250 on the screen and Above x 190 to 290, both y 100 to 200. They
    // overlap from 190 to 250, which is where the second click lands.
    makeButton("Below", canvas.transform(), {0, 0}, {100, 100}, &below);
    makeButton("Above", canvas.transform(), {40, 0}, {100, 100}, &above);
    h.step();
    h.click({180, 150});  // only under Below
    h.click({230, 150});  // under both: the later sibling is drawn on top
    h.click({280, 150});  // only under Above
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 2);
    // The sum must stay at 1 + 2 = 3, so a miss adds to neither counter.
    h.click({10, 10});  // nothing there
    EXPECT_EQ(below + above, 3);
}

TEST_F(Routing, GraphicsThatAreNoRayTargetLetThePointerThrough) {
    Canvas& canvas = makeCanvas();
    int clicks = 0;
    makeButton("Button", canvas.transform(), {0, 0}, {100, 100}, &clicks);
    // Made after the button, so it lies on top, and at 200 x 200 it hides the button completely.
    // It has no click handler, yet its image still stops the first click.
    auto& cover = makeBox("Cover", canvas.transform(), {0, 0}, {200, 200});
    auto& image = cover.gameObject().AddComponent<Image>();
    h.step();
    h.click({200, 150});
    EXPECT_EQ(clicks, 0);
    // Switched after the hierarchy is up and running: the flag has to be honoured at the next
    // click, not just when the image is created.
    image.raycastTarget = false;
    h.click({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, ClickOnAChildReachesTheButtonAboveIt) {
    Canvas& canvas = makeCanvas();
    int clicks = 0;
    Button& button = makeButton("Button", canvas.transform(), {0, 0}, {100, 40}, &clicks);
    // The label covers the middle of the button and has a graphic of its own, so the ray hits the
    // label and not the button. With no handler on the label, the click has to climb to the
    // parent.
    auto& label = makeBox("Label", button.transform(), {0, 0}, {80, 30});
    label.gameObject().AddComponent<Image>();
    h.step();
    h.click({200, 150});
    EXPECT_EQ(clicks, 1);
    // Selection climbs too: the button is selected, not the label that was hit.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &button.gameObject());
}

TEST_F(Routing, HigherOverlayOrderWinsOverCreationOrder) {
    Canvas& front = makeCanvas("Front");
    // Front is created first, so creation order alone would put Back on top. The order of 5 must
    // outweigh that, and raising Back to 6 further down must turn the result round.
    front.sortingOrder = 5;
    Canvas& back = makeCanvas("Back");
    int frontClicks = 0, backClicks = 0;
    makeButton("F", front.transform(), {0, 0}, {100, 100}, &frontClicks);
    makeButton("B", back.transform(), {0, 0}, {100, 100}, &backClicks);
    h.step();
    h.click({200, 150});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    back.sortingOrder = 6;
    h.click({200, 150});
    EXPECT_EQ(backClicks, 1);
}

TEST_F(Routing, OnlyCanvasesWithARayReceiverTakeThePointer) {
    // Builds the canvas by hand instead of through makeCanvas(), so it carries a Canvas component
    // and nothing that receives rays.
    auto& go = GameObject::Create("Plain");
    go.AddComponent<Canvas>();
    int clicks = 0;
    makeButton("Button", go.transform(), {0, 0}, {100, 100}, &clicks);
    h.step();
    h.click({200, 150});
    EXPECT_EQ(clicks, 0);
    // Such a canvas does not cause an event system to be made either, which is the counterpart of
    // the next test.
    EXPECT_FALSE(GameObject::Find("EventSystem"));
}

TEST_F(Routing, AnEventSystemIsMadeWhenCanvasesNeedOne) {
    makeCanvas();
    // Creation is put off until the first step, so code that runs before it must expect a null
    // current().
    EXPECT_EQ(EventSystem::current(), nullptr);
    h.step();
    GameObject* made = GameObject::Find("EventSystem");
    // An ASSERT, because made is dereferenced on the next line.
    ASSERT_TRUE(made);
    EXPECT_EQ(EventSystem::current(), made->GetComponent<EventSystem>());
    // A second frame with the same canvas must find the existing event system and not add another.
    // The loop below counts by name among the scene's root objects.
    h.step();
    // Still only one.
    int count = 0;
    for (const auto& root : SceneManager::activeScene()->roots()) {
        count += root->name == "EventSystem" ? 1 : 0;
    }
    EXPECT_EQ(count, 1);
}

TEST_F(Routing, InteractableFalseRefusesTheClick) {
    Canvas& canvas = makeCanvas();
    int clicks = 0;
    Button& button = makeButton("Button", canvas.transform(), {0, 0}, {100, 100}, &clicks);
    // Set before the first step and reversed later without rebuilding anything, so both directions
    // of the switch are covered.
    button.interactable(false);
    h.step();
    h.click({200, 150});
    EXPECT_EQ(clicks, 0);
    button.interactable(true);
    h.click({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, PressAndReleaseOnDifferentWidgetsIsNoClick) {
    Canvas& canvas = makeCanvas();
    int a = 0, b = 0;
    // A covers x 60 to 140 on the screen and B x 260 to 340, so the press lands in A and the
    // release in B. A click needs both on the same widget.
    makeButton("A", canvas.transform(), {-100, 0}, {80, 80}, &a);
    makeButton("B", canvas.transform(), {100, 0}, {80, 80}, &b);
    h.step();
    h.pointerDown({100, 150});
    h.pointerUp({300, 150});
    EXPECT_EQ(a + b, 0);
}

// Outer covers 100 to 300 by 50 to 250 on the screen and Inner 175 to 225 by 125 to 175. Inner is
// a child of Outer, so being over Inner still counts as being over Outer.
TEST_F(Routing, PointerEventsInOrder) {
    Canvas& canvas = makeCanvas();
    auto& outer = makeBox("Outer", canvas.transform(), {0, 0}, {200, 200});
    outer.gameObject().AddComponent<Image>();
    outer.gameObject().AddComponent<EventLog>().out = &events;
    auto& inner = makeBox("Inner", outer, {0, 0}, {50, 50});
    inner.gameObject().AddComponent<Image>();
    inner.gameObject().AddComponent<EventLog>().out = &events;
    h.step();
    move({120, 150});  // over Outer only
    move({200, 150});  // over Inner: Outer is still entered
    h.pointerDown({200, 150});
    h.pointerUp({200, 150});
    move({120, 150});  // back to Outer: Inner is left
    move({5, 5});      // off both
    // Outer gets no exit when Inner is entered and no second enter when Inner is left. The press
    // goes to Inner alone, since the nearest object with a handler takes it, and the release is
    // reported before the click.
    std::vector<std::string> expected = {"Outer enter", "Inner enter", "Inner down", "Inner up",
                                         "Inner click", "Inner exit",  "Outer exit"};
    EXPECT_EQ(events, expected);
}

TEST_F(Routing, PressingEmptySpaceDeselects) {
    Canvas& canvas = makeCanvas();
    int clicks = 0;
    Button& button = makeButton("Button", canvas.transform(), {0, 0}, {100, 100}, &clicks);
    h.step();
    h.click({200, 150});
    // Fetched after the step, because there is no event system before it.
    EventSystem* es = EventSystem::current();
    EXPECT_EQ(es->currentSelectedGameObject(), &button.gameObject());
    // This point is outside the button's 150 to 250 by 100 to 200, so the press hits nothing and
    // must clear the selection instead of leaving it as it was.
    h.click({5, 5});
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
}

TEST_F(Routing, MasksCutThePointerOffOutsideThem) {
    Canvas& canvas = makeCanvas();
    auto& window = makeBox("Window", canvas.transform(), {0, 0}, {100, 100});
    // The window's own image is taken out of ray casting, so the button is the only thing these
    // clicks can hit.
    window.gameObject().AddComponent<Image>().raycastTarget = false;
    auto& mask = window.gameObject().AddComponent<Mask>();
    int clicks = 0;
    // Three times as wide as its window: the button covers x 50 to 350, but the mask leaves only
    // 150 to 250 of it within reach.
    makeButton("Wide", window, {0, 0}, {300, 40}, &clicks);
    h.step();
    h.click({200, 150});  // inside the window
    h.click({330, 150});  // on the button but outside the window
    EXPECT_EQ(clicks, 1);
    // With the mask off, the point that was refused just before must hit the button, which shows
    // that the mask and not the button's own bounds had stopped it.
    mask.enabled(false);
    h.click({330, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Routing, ScriptedClicksFindWidgetsByPath) {
    Canvas& canvas = makeCanvas();
    auto& panel = makeBox("Panel", canvas.transform(), {-100, 50}, {150, 100});
    int clicks = 0;
    makeButton("Ok", panel, {20, -10}, {60, 30}, &clicks);
    h.step();
    // A missing child becomes an empty optional, so the ASSERT below reports it instead of a null
    // pointer being followed.
    auto centre = panel.Find("Ok") ? dynamic_cast<RectTransform*>(panel.Find("Ok"))->screenCenter()
                                   : std::nullopt;
    ASSERT_TRUE(centre);
    // Offsets add up through the parents: Panel's centre is at (200 - 100, 150 + 50) = (100, 200),
    // and Ok lies (20, -10) from there, at (120, 190).
    EXPECT_NEAR(centre->x, 120, 0.01f);
    EXPECT_NEAR(centre->y, 190, 0.01f);
    EXPECT_TRUE(h.clickObject("Canvas/Panel/Ok"));
    EXPECT_EQ(clicks, 1);
    // Hiding the parent is enough: the path no longer leads to a widget that can be clicked, and
    // the failure comes back as false.
    panel.gameObject().SetActive(false);
    EXPECT_FALSE(h.clickObject("Canvas/Panel/Ok"));
}

TEST_F(Routing, ListenerDestroyingTheButtonIsSafe) {
    Canvas& canvas = makeCanvas();
    auto& rt = makeBox("Button", canvas.transform(), {0, 0}, {100, 100});
    rt.gameObject().AddComponent<Image>();
    auto& button = rt.gameObject().AddComponent<Button>();
    GameObject* go = &rt.gameObject();
    int clicks = 0;
    // The listener destroys the button whose onClick is running at that moment, so neither the
    // event nor the dispatch may touch the button once the listener returns. The object pointer is
    // captured by value, and the second click must not run this lambda again.
    button.onClick.add([go, &clicks] {
        ++clicks;
        DestroyImmediate(go);
    });
    h.step();
    h.click({200, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(GameObject::Find("Button"));
    h.click({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, ThrowingClickListenerIsLoggedAndTheOthersAndLaterFramesGoOn) {
    Canvas& canvas = makeCanvas();
    int clicks = 0;
    Button& button = makeButton("Ok", canvas.transform(), {0, 0}, {100, 100}, &clicks);
    // Listeners run in the order they were added: the counter from makeButton, then this throw,
    // then the one adding 10. One click gives 1 + 10 = 11 if the throw does not stop the last
    // listener, so two clicks give 22. An int is thrown to cover exceptions that do not derive
    // from std::exception.
    button.onClick.add([] { throw 3; });
    button.onClick.add([&clicks] { clicks += 10; });
    h.step();
    h.click({200, 150});
    h.click({200, 150});
    EXPECT_EQ(clicks, 22);
    EXPECT_EQ(h.logs().messages(LogType::Exception),
              (std::vector<std::string>{"exception of type int", "exception of type int"}));
}

// Destroys an object when the pointer enters or leaves its own object.
class Wrecker : public Component, public IPointerEnterHandler, public IPointerExitHandler {
  public:
    // Both targets are borrowed and optional; null means the handler only logs.
    GameObject* onEnter = nullptr;
    GameObject* onExit = nullptr;
    std::vector<std::string>* out = nullptr;
    void OnPointerEnter(PointerEventData&) override {
        // Logged before anything is destroyed, because the doomed object may be this one or its
        // parent, and gameObject() must not be used after that.
        out->push_back(gameObject().name + " enter");
        // The member is cleared before the destruction, since this component may be gone when
        // DestroyImmediate returns. It also makes each target fire once at most.
        if (GameObject* doomed = std::exchange(onEnter, nullptr)) {
            DestroyImmediate(doomed);
        }
    }
    void OnPointerExit(PointerEventData&) override {
        out->push_back(gameObject().name + " exit");
        if (GameObject* doomed = std::exchange(onExit, nullptr)) {
            DestroyImmediate(doomed);
        }
    }
};

TEST_F(Routing, EnterAndExitHandlersMayDestroyTheObjectsAboveThem) {
    Canvas& canvas = makeCanvas();
    // Left/Inner under the pointer first, then Right/Inner.
    auto& left = makeBox("Left", canvas.transform(), {-100, 0}, {100, 100});
    auto& leftInner = makeBox("Inner", left, {0, 0}, {80, 80});
    auto& right = makeBox("Right", canvas.transform(), {100, 0}, {100, 100});
    auto& rightInner = makeBox("Inner", right, {0, 0}, {80, 80});
    // Every box logs to the same list, so an event delivered to a destroyed parent would show up
    // there.
    for (RectTransform* box : {&left, &leftInner, &right, &rightInner}) {
        box->gameObject().AddComponent<Image>();
        box->gameObject().AddComponent<Wrecker>().out = &events;
    }
    // Leaving the inner box destroys its parent (and itself); entering the right inner box
    // destroys its parent too.
    leftInner.gameObject().GetComponent<Wrecker>()->onExit = &left.gameObject();
    rightInner.gameObject().GetComponent<Wrecker>()->onEnter = &right.gameObject();
    h.step();
    move({100, 150});
    move({300, 150});
    // Enter runs from the inside out, so Left follows its Inner. Left/Inner's exit then destroys
    // Left, so no "Left exit" comes, and Right/Inner's enter destroys Right before Right could be
    // entered.
    EXPECT_EQ(events,
              (std::vector<std::string>{"Inner enter", "Left enter", "Inner exit", "Inner enter"}));
    EXPECT_FALSE(GameObject::Find("Left"));
    EXPECT_FALSE(GameObject::Find("Right"));
    // Empty space below where the boxes stood. Moving there makes the event system drop what it
    // still held as hovered, which must not trip over the destroyed objects.
    move({200, 20});
    h.step();
    EXPECT_TRUE(h.logs().messages(LogType::Exception).empty());
}

// Destroys an object from its down or deselect handler.
class DownWrecker : public Component, public IPointerDownHandler, public IDeselectHandler {
  public:
    GameObject* onDown = nullptr;
    GameObject* onDeselect = nullptr;
    void OnPointerDown(PointerEventData&) override {
        // Cleared first for the same reason as in Wrecker: in the test below the doomed object is
        // the one that owns this component.
        if (GameObject* doomed = std::exchange(onDown, nullptr)) {
            DestroyImmediate(doomed);
        }
    }
    void OnDeselect(BaseEventData&) override {
        if (GameObject* doomed = std::exchange(onDeselect, nullptr)) {
            DestroyImmediate(doomed);
        }
    }
};

TEST_F(Routing, PressAndSelectionSurviveHandlersThatDestroyTheirObjects) {
    Canvas& canvas = makeCanvas();
    auto& pressed = makeBox("Pressed", canvas.transform(), {0, 0}, {100, 100});
    pressed.gameObject().AddComponent<Image>();
    auto& wrecker = pressed.gameObject().AddComponent<DownWrecker>();
    wrecker.onDown = &pressed.gameObject();
    h.step();
    // The object is gone after the press, yet the release half of the click still follows and has
    // to cope with having no target.
    h.click({200, 150});
    EXPECT_FALSE(GameObject::Find("Pressed"));

    // These two have no image, because they are selected by direct calls and not by the pointer.
    auto& first = makeBox("First", canvas.transform(), {-100, 0}, {50, 50});
    auto& next = makeBox("Next", canvas.transform(), {100, 0}, {50, 50});
    first.gameObject().AddComponent<DownWrecker>().onDeselect = &next.gameObject();
    h.step();
    // Hides the fixture's event list of the same name for the rest of this test.
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);
    events->SetSelectedGameObject(&first.gameObject());
    events->SetSelectedGameObject(&next.gameObject());  // deselecting First destroys Next
    // The object being selected was destroyed halfway through the change, so the selection must
    // end up null and not point at it.
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    events->SetSelectedGameObject(&first.gameObject());  // selection still works afterwards
    EXPECT_EQ(events->currentSelectedGameObject(), &first.gameObject());
}

}  // namespace
