/*
 * Plays pointer input through the mouse event processor and checks which object gets which events,
 * and in what order. In a processed frame the hits under the pointer are ranked by layer number,
 * then sorting order, then creation, and the top one gets DOWN, PRESSED, UP and CLICK ahead of the
 * hover events EXIT, ENTER and OVER. PRESSED and hover events need the move switch, which is off
 * by default. Tests that want a clean list clear it after their setup moves, because the shared
 * recorder keeps everything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PointerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "src/common/Errors.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/SpriteMouseEvent.h"
#include "src/shell/PointerCapture.h"

using namespace NuvUtils::Events;
using engine::GameObject;
using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using namespace pointertest;

namespace {

TEST_F(Pointer, ProcessorLivesOnItsNamedObjectAndIsRemadeWithDefaultsAfterItGoes) {
    // Neither lookup creates a processor, so both are empty until Instance() is called.
    EXPECT_EQ(MouseEventProccessor::existing(), nullptr);
    EXPECT_EQ(NuvUtils::PointerCapture::find(), nullptr);
    MouseEventProccessor* first = MouseEventProccessor::Instance();
    EXPECT_EQ(first->gameObject().name, "MOUSE_EVENT_PROCCESSOR");
    EXPECT_EQ(MouseEventProccessor::Instance(), first);
    EXPECT_EQ(NuvUtils::PointerCapture::find(), first);
    // Both switches are moved off their defaults, so the values read from the fresh processor
    // prove that nothing was carried over.
    first->captureMouseMouveEvents = true;
    first->captureEvents(false);

    engine::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(NuvUtils::PointerCapture::find(), nullptr);
    MouseEventProccessor* fresh = MouseEventProccessor::Instance();
    EXPECT_TRUE(fresh->captureEvents());
    EXPECT_FALSE(fresh->captureMouseMouveEvents);
    EXPECT_FALSE(fresh->MouseEventFilter());
}

TEST_F(Pointer, SwitchesAreLoggedAndTheShellTurnsCaptureOffThroughItsPlugInPoint) {
    MouseEventProccessor* processor = MouseEventProccessor::Instance();
    // The shell reaches the processor through this interface alone, and the call changes the same
    // switch that the processor reads.
    NuvUtils::PointerCapture::find()->captureEvents(false);
    EXPECT_FALSE(processor->captureEvents());
    EXPECT_TRUE(h.logs().contains(engine::LogType::Log, "Setting captureEvents to: False"));
    processor->captureEvents(true);
    EXPECT_TRUE(h.logs().contains(engine::LogType::Log, "Setting captureEvents to: True"));

    const std::string warning = "Adding mouse event filter, make sure to un-set this when done!";
    processor->MouseEventFilter([](engine::Component&) { return true; });
    // Clearing the filter is silent: after one set and one clear, the warning has been logged
    // once.
    processor->MouseEventFilter(nullptr);
    EXPECT_EQ(h.logs().count(engine::LogType::Warning, warning), 1);
}

TEST_F(Pointer, ClickGivesDownInThePressFrameThenUpAndClickWithTheObjectAsTarget) {
    button("Play", {0, 0, 0});
    button("Elsewhere", {5, 0, 0});
    // The press and the release each take a frame of their own here, so DOWN can be checked before
    // the button is let go.
    h.pointerDown(screen({0.5f, 0.5f, 0}));
    EXPECT_THAT(seen, ElementsAre("Play DOWN"));
    h.pointerUp(screen({0.5f, 0.5f, 0}));
    EXPECT_THAT(seen, ElementsAre("Play DOWN", "Play UP", "Play CLICK"));
}

TEST_F(Pointer, LayerNumbersRankHitsWhateverTheLayersId) {
    // Enough layers that ids run past the first ones the processor keeps by id, listed in an
    // order unlike their numbers.
    std::vector<std::string> names{"Default"};
    // Layer n lands at place 100 - n of the list: Layer90 at 10, Layer62 at 38, Layer3 at 97.
    // Ranking by place would therefore turn the expected results around.
    for (int i = 99; i >= 0; --i) {
        names.push_back("Layer" + std::to_string(i));
    }
    engine::SortingLayer::setLayers(names);
    auto top = [&] {
        // Asks for the top hit directly, without running a frame, so the ranking is tested apart
        // from event delivery.
        engine::Collider2D* hit =
            MouseEventProccessor::Instance()->topHit(Vector3(screen({0.2f, 0.2f, 0})));
        return hit ? hit->gameObject().name : std::string("none");
    };
    button("Low", {0, 0, 0}, "Layer3");  // a late id
    button("Middle", {0, 0, 0}, "Layer62");
    EXPECT_EQ(top(), "Middle");
    button("High", {0, 0, 0}, "Layer90");  // an early id
    EXPECT_EQ(top(), "High");
    // Two neighbouring numbers, with the smaller one made last. Creation order must not lift 94
    // above 95, as it decides ties alone.
    button("Higher", {0, 0, 0}, "Layer95");
    button("Lower", {0, 0, 0}, "Layer94");
    EXPECT_EQ(top(), "Higher");
}

TEST_F(Pointer, PressAndReleaseInOneFrameGiveDownUpClickAndNoPressed) {
    MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    button("Play");
    // Uses up the ENTER, so the tap's frame finds the object already entered and ends with OVER.
    moveTo({0, 0, 0});
    seen.clear();
    tap({0, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Play DOWN", "Play UP", "Play CLICK", "Play OVER"));
}

TEST_F(Pointer, WithoutMoveEventsOnlyDownUpAndClickAreProduced) {
    button("Play");
    moveTo({0, 0, 0});
    h.pointerDown(screen({0, 0, 0}));
    // The held frames give no PRESSED either, so the move switch covers more than hovering.
    h.runFrames(3);  // held
    h.pointerUp(screen({0, 0, 0}));
    moveTo({6, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Play DOWN", "Play UP", "Play CLICK"));
}

// The pointer rests on A, then one frame moves it onto B (overlapping A's old place is not
// needed) with every kind of event that frame can hold.
TEST_F(Pointer, EventsOfOneFrameComeInTheirFixedOrder) {
    MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    button("A", {-3, 0, 0});
    button("B", {3, 0, 0});
    moveTo({-3, 0, 0});
    EXPECT_THAT(seen, ElementsAre("A ENTER"));

    seen.clear();
    // The press and the click go to the object now under the pointer, and only then is the hover
    // moved from A to B.
    tap({3, 0, 0});
    EXPECT_THAT(seen, ElementsAre("B DOWN", "B UP", "B CLICK", "A EXIT", "B ENTER"));

    // Held while moving back: pressed goes to what is under the pointer, before the hover.
    seen.clear();
    queue(InputEvent::Kind::MouseDown, {3, 0, 0});
    h.step();
    // Drops the press on B. What matters is the next frame, where the button is still held but the
    // pointer has reached A.
    seen.clear();
    moveTo({-3, 0, 0});
    EXPECT_THAT(seen, ElementsAre("A PRESSED", "B EXIT", "A ENTER"));
    seen.clear();
    h.step();
    // With the pointer at rest, PRESSED still comes before the hover event, which is now OVER
    // because A was entered a frame earlier.
    EXPECT_THAT(seen, ElementsAre("A PRESSED", "A OVER"));
}

TEST_F(Pointer, HoverEntersOnceThenOversAndExitsIntoEmptySpace) {
    MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    MouseEventSystem& play = button("Play");
    moveTo({0.2f, 0, 0});
    EXPECT_TRUE(play.entered());
    h.runFrames(2);
    moveTo({6, 0, 0});
    h.step();
    // By frame: the move in gives ENTER, the two idle frames give OVER, the move out gives EXIT,
    // and the last frame, over empty space, gives nothing.
    EXPECT_THAT(seen, ElementsAre("Play ENTER", "Play OVER", "Play OVER", "Play EXIT"));
    EXPECT_FALSE(play.entered());
    EXPECT_FALSE(MouseEventProccessor::Instance()->lastHit);
}

// Two overlapping sprites, given as layer name and sorting order, where the second must be drawn
// above the first.
struct LayerCase {
    const char* lowerLayer;
    int lowerOrder;
    const char* upperLayer;
    int upperOrder;
};

// GoogleTest finds this function through the type's namespace, so it has to stay beside LayerCase.
// It makes a failing case readable instead of a dump of bytes.
void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.lowerLayer << "/" << c.lowerOrder << " below " << c.upperLayer << "/" << c.upperOrder;
}

class RenderOrder : public Pointer, public ::testing::WithParamInterface<LayerCase> {};

// The second sprite is drawn on top and gets the click, whichever of the two was made first.
TEST_P(RenderOrder, TheSpriteDrawnOnTopReceivesTheClick) {
    const LayerCase& c = GetParam();
    // Ties go to the object made last, so with one creation order a comparison that wrongly gives
    // a tie could still pass. Running both orders rules that out.
    for (bool upperFirst : {false, true}) {
        SCOPED_TRACE(upperFirst ? "upper made first" : "lower made first");
        seen.clear();
        std::vector<GameObject*> made;
        if (upperFirst) {
            made.push_back(&button("upper", {0.5f, 0, 0}, c.upperLayer, c.upperOrder).gameObject());
        }
        made.push_back(&button("lower", {0, 0, 0}, c.lowerLayer, c.lowerOrder).gameObject());
        if (!upperFirst) {
            made.push_back(&button("upper", {0.5f, 0, 0}, c.upperLayer, c.upperOrder).gameObject());
        }
        // The sprites are 0.5 apart, and this point lies on both of them.
        tap({0.25f, 0, 0});
        EXPECT_THAT(seen, ElementsAre("upper DOWN", "upper UP", "upper CLICK"));
        // Without this, the first round's sprites would still lie under the pointer in the second
        // round and could take its events.
        for (GameObject* go : made) {
            engine::DestroyImmediate(go);
        }
    }
}

// In the first case, text order would put Layer10 below Layer2, and comparing sorting orders first
// would let 50 beat 0. Either mistake picks the wrong sprite.
INSTANTIATE_TEST_SUITE_P(
    Layers, RenderOrder,
    ::testing::Values(LayerCase{"Layer2", 50, "Layer10", 0},   // numbers, not text
                      LayerCase{"Default", 99, "Layer0", 0},   // Default below any number
                      LayerCase{"Layer2", 3, "Layer2", 4},     // same layer: sorting order
                      LayerCase{"Layer0", -1, "Layer0", 0}));  // negative orders

TEST_F(Pointer, SpriteWithoutEventComponentOnTopDoesNotBlockTheOneBelow) {
    sprite("Decoration", {0, 0, 0}, "Layer10", 100);
    button("Target", {0, 0, 0}, "Default", 0);
    // The decoration has the higher layer and order, but a hit without an event component is
    // passed over when the top one is chosen.
    tap({0, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Target DOWN", "Target UP", "Target CLICK"));
}

TEST_F(Pointer, EqualRenderOrderComparesEqualAndTheObjectMadeLastWins) {
    button("First", {0, 0, 0}, "Layer2", 1);
    button("Second", {0, 0, 0}, "Layer2", 1);
    // Hits built by hand with just the collider filled in. A hit without a collider compares as
    // lower than one that has it.
    engine::RaycastHit2D a, b;
    a.collider = GameObject::Find("First")->GetComponent<engine::Collider2D>();
    b.collider = GameObject::Find("Second")->GetComponent<engine::Collider2D>();
    EXPECT_EQ(MouseEventProccessor::compareRenderOrder(a, b), 0);
    EXPECT_EQ(MouseEventProccessor::compareRenderOrder(a, engine::RaycastHit2D{}), 1);
    // An equal comparison does not drop the tap: creation order settles it, and the later object
    // gets the events.
    tap({0, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Second DOWN", "Second UP", "Second CLICK"));
}

TEST(LayerNumber, IsTheFirstRunOfDigitsOfTheName) {
    EXPECT_EQ(MouseEventProccessor::getIntFromEnd("Layer10"), 10);
    EXPECT_EQ(MouseEventProccessor::getIntFromEnd("UI2Top"), 2);
    EXPECT_EQ(MouseEventProccessor::getIntFromEnd("Layer0"), 0);
    // The search stops at the first run of digits, so 34 is ignored. Leading zeros do not change
    // the value, as 007 shows.
    EXPECT_EQ(MouseEventProccessor::getIntFromEnd("a12b34"), 12);
    EXPECT_EQ(MouseEventProccessor::getIntFromEnd("007"), 7);
    // A name without digits is an error, and so is a number that does not fit: 99999999999 is far
    // above 2147483647, the largest 32-bit int. The message repeats the whole name.
    for (const char* name : {"Foreground", "", "Layer99999999999"}) {
        try {
            MouseEventProccessor::getIntFromEnd(name);
            ADD_FAILURE() << "no error for " << name;
        } catch (const NuvUtils::FormatError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Wrong sortingLayerName format: ") + name);
        }
    }
}

TEST_F(Pointer, LayerNameWithoutNumberAbandonsTheFrameAndTheNextFrameTriesAgain) {
    MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    MouseEventSystem& odd = button("Odd", {0, 0, 0}, "Foreground", 0);
    button("Good", {0, 0, 0}, "Layer2", 0);
    // The layer number is needed to rank the hits, so the failure comes before any event is sent
    // and even Good, whose layer is valid, gets nothing. One frame logs one error.
    tap({0, 0, 0});
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(h.logs().countContaining("Wrong sortingLayerName format: Foreground"), 1);

    odd.GetComponent<engine::SpriteRenderer>()->sortingLayerName("Layer10");
    tap({0, 0, 0});
    // Layer10 now ranks above Layer2. ENTER comes here because the abandoned frame did not mark
    // the object as entered.
    EXPECT_THAT(seen, ElementsAre("Odd DOWN", "Odd UP", "Odd CLICK", "Odd ENTER"));
}

TEST_F(Pointer, DoubleClicksCountFromTheLastPlainClick) {
    MouseEventSystem& icon = button("Icon");
    icon.hasDoubleClick = true;
    std::vector<MouseEventType> clicks;
    icon.MouseEvent.add([&](GameObject*, MouseEventType type) {
        if (type == MouseEventType::CLICK || type == MouseEventType::DOUBLE_CLICK) {
            clicks.push_back(type);
        }
    });
    // Taps at 0.0, 0.3, 0.45 and 0.6 s after the first, one frame each.
    float start = 0;
    // 0.3 and 0.45 are both measured from the plain click at 0.0, so both count as double. A
    // double click does not restart the clock, which is why 0.6 is too late and becomes a plain
    // click again.
    for (float at : {0.0f, 0.3f, 0.45f, 0.6f}) {
        if (at == 0) {
            tap({0, 0, 0});
            start = engine::Time::time();
            continue;
        }
        // Stops one frame early because the tap itself takes a frame of 1/60 s. For the tap at 0.3
        // this waits about 0.283 s.
        h.runFor(at - (engine::Time::time() - start) - 1.0f / 60);
        tap({0, 0, 0});
        EXPECT_NEAR(engine::Time::time() - start, at, 0.002f);
    }
    EXPECT_THAT(clicks, ElementsAre(MouseEventType::CLICK, MouseEventType::DOUBLE_CLICK,
                                    MouseEventType::DOUBLE_CLICK, MouseEventType::CLICK));
    // The last plain click is the one stored, here the tap at 0.6.
    EXPECT_NEAR(icon.lastClick - start, 0.6f, 0.002f);
}

TEST_F(Pointer, QuickClicksStayPlainWithoutDoubleClicks) {
    button("Icon");
    tap({0, 0, 0});
    tap({0, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Icon DOWN", "Icon UP", "Icon CLICK", "Icon DOWN", "Icon UP",
                                  "Icon CLICK"));
}

TEST_F(Pointer, NothingIsDeliveredWhileCaptureIsOffNotEvenDirectCalls) {
    MouseEventProccessor* processor = MouseEventProccessor::Instance();
    processor->captureMouseMouveEvents = true;
    MouseEventSystem& play = button("Play");
    processor->captureEvents(false);
    tap({0, 0, 0});
    // The switch is also checked inside the component's own dispatch, so calling it directly does
    // not get round it.
    play.dispatchMouse(MouseEventType::CLICK);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_FALSE(play.entered());

    processor->captureEvents(true);
    tap({0, 0, 0});
    // ENTER rather than OVER, since nothing was marked as entered while capture was off.
    EXPECT_THAT(seen, ElementsAre("Play DOWN", "Play UP", "Play CLICK", "Play ENTER"));
}

TEST_F(Pointer, FilterAndDisabledComponentsKeepEventsFromSomeComponentsOfAnObject) {
    MouseEventSystem& open = button("Door");
    auto& locked = open.gameObject().AddComponent<MouseEventSystem>();
    auto& off = open.gameObject().AddComponent<MouseEventSystem>();
    std::vector<std::string> second;
    locked.MouseEvent.add([&](GameObject*, MouseEventType t) {
        second.push_back(std::string("locked ") + MouseEventTypeName(t));
    });
    off.MouseEvent.add([&](GameObject*, MouseEventType t) {
        second.push_back(std::string("off ") + MouseEventTypeName(t));
    });
    off.enabled(false);
    // The filter is asked about a component, not an object, so it can silence one of several on
    // the same object. It compares addresses to pick out the locked one.
    MouseEventProccessor::Instance()->MouseEventFilter(
        [&](engine::Component& target) { return &target != &locked; });
    tap({0, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Door DOWN", "Door UP", "Door CLICK"));
    EXPECT_THAT(second, IsEmpty());

    MouseEventProccessor::Instance()->MouseEventFilter(nullptr);
    tap({0, 0, 0});
    // With the filter gone the locked component hears the tap, while the disabled one stays silent
    // for its own reason.
    EXPECT_THAT(second, ElementsAre("locked DOWN", "locked UP", "locked CLICK"));
}

TEST_F(Pointer, ComponentWithoutColliderWarnsOnceAndIsNeverHit) {
    GameObject& go = GameObject::Create("Loose");
    auto& events = go.AddComponent<MouseEventSystem>();
    record(events);
    EXPECT_FALSE(events.spriteCollider);
    // The frame run by this tap must not repeat the warning given for the missing collider.
    tap({0, 0, 0});
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(h.logs().count(engine::LogType::Warning, "2D Collider not found(Loose)!"), 1);
}

TEST_F(Pointer, SpriteEventsNameTheSpriteRendererAsTarget) {
    GameObject& go = sprite("Star", {0, 0, 0}, "Default", 0);
    auto& events = go.AddComponent<SpriteMouseEvent>();
    std::vector<engine::SpriteRenderer*> targets;
    events.MouseEvent.add(
        [&](engine::SpriteRenderer* target, MouseEventType) { targets.push_back(target); });
    tap({0, 0, 0});
    // Three events are expected: DOWN, UP and CLICK. The assertion also keeps the next line from
    // reading an empty list.
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0], go.GetComponent<engine::SpriteRenderer>());
}

// A frame ranks its hits once: an object that a listener takes out loses the frame's later
// events at once, while new sorting orders count from the next frame.
TEST_F(Pointer, ListenersTakingTheTopOutPassTheRestOfTheFrameToTheHitBelow) {
    button("Below", {0, 0, 0}, "Layer2", 0);
    MouseEventSystem& top = button("Top", {0, 0, 0}, "Layer10", 0);
    top.MouseEvent.add([&](GameObject* target, MouseEventType type) {
        if (type == MouseEventType::DOWN) {
            engine::DestroyImmediate(target);
        }
    });
    // The press, the release and the click share one frame, so UP and CLICK are still to come when
    // the DOWN listener destroys the object. They go to Below, which had no DOWN of its own.
    tap({0, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Top DOWN", "Below UP", "Below CLICK"));

    seen.clear();
    MouseEventSystem& shy = button("Shy", {0, 0, 0}, "Layer10", 0);
    shy.MouseEvent.add([&](GameObject* target, MouseEventType type) {
        if (type == MouseEventType::DOWN) {
            // Switching off the collider is enough to leave the ranking, although the object
            // itself stays alive.
            target->GetComponent<engine::Collider2D>()->enabled(false);
        }
    });
    tap({0, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Shy DOWN", "Below UP", "Below CLICK"));
}

TEST_F(Pointer, SortingChangesMadeByListenersCountFromTheNextFrame) {
    MouseEventSystem& below = button("Below", {0, 0, 0}, "Layer2", 0);
    MouseEventSystem& raised = button("Raised", {0, 0, 0}, "Layer0", 0);
    below.MouseEvent.add([&](GameObject*, MouseEventType type) {
        if (type == MouseEventType::DOWN) {
            // Raised now outranks Below, but this frame's ranking is already made, so UP and CLICK
            // stay with Below. The second tap ranks again and goes to Raised.
            raised.GetComponent<engine::SpriteRenderer>()->sortingLayerName("Layer10");
        }
    });
    tap({0, 0, 0});
    tap({0, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Below DOWN", "Below UP", "Below CLICK", "Raised DOWN",
                                  "Raised UP", "Raised CLICK"));
}

TEST_F(Pointer, DestroyedComponentsAreForgottenAndNeverCalled) {
    MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    MouseEventSystem& play = button("Play");
    moveTo({0, 0, 0});
    EXPECT_TRUE(MouseEventProccessor::Instance()->lastHit);
    // The processor still holds this component as its last hit. The later frames must neither call
    // it nor send it an EXIT, and the reference has to read as empty.
    engine::DestroyImmediate(&play.gameObject());
    h.step();
    moveTo({6, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Play ENTER"));
    EXPECT_FALSE(MouseEventProccessor::Instance()->lastHit);
}

TEST_F(Pointer, WithoutMainCameraNothingIsHit) {
    button("Play");
    engine::DestroyImmediate(&camera->gameObject());
    // The position is given in screen coordinates because there is no camera left to convert a
    // world point.
    h.click({960, 540});
    EXPECT_THAT(seen, IsEmpty());
}

// On a touch screen the primary touch drives the pointer and frames without a touch are not
// processed: the last object stays entered until the next touch.
TEST_F(Pointer, TouchesDriveThePointerOnTouchScreens) {
    engine::Input::touchSupported(true);
    MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    button("A", {-3, 0, 0});
    button("B", {3, 0, 0});
    h.click(screen({-3, 0, 0}));  // the mouse does nothing here
    EXPECT_THAT(seen, IsEmpty());

    queue(InputEvent::Kind::TouchDown, {-3, 0, 0});
    h.step();
    h.step();
    queue(InputEvent::Kind::TouchUp, {-3, 0, 0});
    h.step();
    h.runFrames(3);
    // By frame: the touch gives DOWN and ENTER, holding gives PRESSED and OVER, lifting gives UP,
    // CLICK and OVER. The three frames after that add nothing.
    EXPECT_THAT(
        seen, ElementsAre("A DOWN", "A ENTER", "A PRESSED", "A OVER", "A UP", "A CLICK", "A OVER"));
    EXPECT_TRUE(GameObject::Find("A")->GetComponent<MouseEventSystem>()->entered());

    seen.clear();
    queue(InputEvent::Kind::TouchDown, {3, 0, 0});
    h.step();
    // A is still entered from the earlier touch, so its EXIT arrives now, after B's DOWN and
    // before B's ENTER.
    EXPECT_THAT(seen, ElementsAre("B DOWN", "A EXIT", "B ENTER"));
}

}  // namespace
