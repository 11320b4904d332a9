/*
 * Checks how mouse event components fit in with the rest of the engine: typed targets, copied and
 * late-activated objects, scene changes and registration by name. The pointer tests place objects
 * apart from each other, tap at their positions and compare what the listeners wrote down. Taps go
 * through the shared processor, which a scene change replaces, so its settings have to be made
 * again afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "src/events/Module.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/NumberDisplayMouseEvent.h"
#include "src/events/SequenceMouseEvent.h"
#include "src/events/VisualMouseEvents.h"
#include "src/shell/PointerCapture.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"

using namespace pointertest;
using ::testing::ElementsAre;

namespace {

using Components = Pointer;

TEST_F(Components, SequenceAndDigitDisplayEventsNameTheirComponentAsTarget) {
    GameObject& card = sprite("Card", {-3, 0, 0}, "Default", 0);
    auto& sequence = card.AddComponent<NuvUtils::Visual::ObjectSequence>();
    auto& cardEvents = card.AddComponent<SequenceMouseEvent>();
    GameObject& score = sprite("Score", {3, 0, 0}, "Default", 0);
    auto& display = score.AddComponent<NuvUtils::Visual::ObjectSequenceNumberDisplay>();
    auto& scoreEvents = score.AddComponent<NumberDisplayMouseEvent>();

    // The two listeners get targets of unrelated types, so untyped pointers let one list keep both
    // in tap order.
    std::vector<const void*> targets;
    cardEvents.MouseEvent.add([&](NuvUtils::Visual::ObjectSequence* target, MouseEventType type) {
        // A tap also sends DOWN and UP. Keeping CLICK alone leaves one entry per tap.
        if (type == MouseEventType::CLICK) {
            targets.push_back(target);
        }
    });
    scoreEvents.MouseEvent.add(
        [&](NuvUtils::Visual::ObjectSequenceNumberDisplay* target, MouseEventType type) {
            if (type == MouseEventType::CLICK) {
                targets.push_back(target);
            }
        });
    tap({-3, 0, 0});
    tap({3, 0, 0});
    EXPECT_THAT(targets, ElementsAre(&sequence, &display));
}

TEST_F(Components, CopiesOfAnEventObjectTakePartOnTheirOwn) {
    MouseEventSystem& original = button("Balloon", {-5, 0, 0});
    GameObject& copy = engine::Instantiate(original.gameObject(), nullptr, {3, 0, 0});
    copy.name = "Copy";
    // The copy needs a listener of its own. Had it brought the original's along, its tap would
    // leave more than the three lines expected below.
    record(*copy.GetComponent<MouseEventSystem>());
    tap({3, 0, 0});
    tap({-5, 0, 0});
    EXPECT_THAT(seen, ElementsAre("Copy DOWN", "Copy UP", "Copy CLICK", "Balloon DOWN",
                                  "Balloon UP", "Balloon CLICK"));

    // An object switched on later takes part from then on.
    copy.SetActive(false);
    auto& late = copy.AddComponent<MouseEventSystem>();
    seen.clear();
    // This tap hits an inactive object and must leave nothing. The list is not cleared again
    // before the last check, so a stray event would show there.
    tap({3, 0, 0});
    copy.SetActive(true);
    late.MouseEvent.add([&](GameObject*, MouseEventType type) {
        seen.push_back(std::string("late ") + MouseEventTypeName(type));
    });
    tap({3, 0, 0});
    // Both components sit on one object and get each event in turn before the next event is sent,
    // so DOWN reaches both before UP starts.
    EXPECT_THAT(seen, ElementsAre("Copy DOWN", "late DOWN", "Copy UP", "late UP", "Copy CLICK",
                                  "late CLICK"));
}

TEST_F(Components, SceneChangeReplacesTheProcessorWithAFreshOne) {
    std::vector<std::string> clicks;
    auto scene = [&clicks](const std::string& name) {
        // The returned builder runs later, when the scene loads, so it holds its own copy of the
        // name. The click list is held by reference and has to outlive both scenes.
        return [&clicks, name](engine::Scene&) {
            makeCamera();
            GameObject& go = GameObject::Create(name);
            go.AddComponent<engine::BoxCollider2D>().size({2, 2});
            go.AddComponent<MouseEventSystem>().MouseEvent.add(
                [&clicks, name](GameObject*, MouseEventType type) {
                    if (type == MouseEventType::CLICK) {
                        clicks.push_back(name);
                    }
                });
        };
    };
    h.registerScene("First", scene("First"));
    h.registerScene("Second", scene("Second"));
    h.loadScene("First");
    camera = engine::Camera::main();  // the fixture's went with the scene
    // Set away from its default so that the second scene can tell a fresh processor from one that
    // was carried over.
    MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    h.click(screen({0, 0, 0}));
    h.loadScene("Second");
    camera = engine::Camera::main();
    // existing() does not create a processor, so this shows that loading the scene already brought
    // one in. Instance() would make one and hide its absence.
    ASSERT_NE(MouseEventProccessor::existing(), nullptr);
    EXPECT_FALSE(MouseEventProccessor::existing()->captureMouseMouveEvents);
    h.click(screen({0, 0, 0}));
    EXPECT_THAT(clicks, ElementsAre("First", "Second"));
    // A search by name has to find the current processor's object, not a leftover from the first
    // scene.
    EXPECT_EQ(GameObject::Find("MOUSE_EVENT_PROCCESSOR"),
              &MouseEventProccessor::Instance()->gameObject());
}

TEST(EventsModule, RegistersItsComponentsForSceneFiles) {
    engine::testing::Harness h;
    NuvUtils::Events::registerModule();
    // Registering a second time must do no harm: the names below still have to be found
    // afterwards.
    NuvUtils::Events::registerModule();
    NuvUtils::Events::registerVisualMouseEvents();
    for (const char* name : {"KeyboardEventSystem", "MouseEventSystem", "SpriteMouseEvent",
                             "SequenceMouseEvent", "NumberDisplayMouseEvent", "ColliderEventSystem",
                             "ParticleSystemEvent", "ArbitraryEvent"}) {
        EXPECT_NE(engine::ComponentRegistry::find(name), nullptr) << name;
    }
    const auto* type = engine::ComponentRegistry::find("MouseEventSystem");
    // Stops the test here if the type is missing, since the next line reads through the pointer.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->fields.count("hasDoubleClick"), 1u);
}

}  // namespace
