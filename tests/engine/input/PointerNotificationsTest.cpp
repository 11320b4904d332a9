#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/PointerNotifications.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Module.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes down every pointer notification of its object as "name Kind"; can be told to do
// something harmful in one of them.
class Recorder : public Component {
  public:
    std::vector<std::string>* seen = nullptr;
    std::string label;   // written before the kind; the object's name when empty
    std::string harmIn;  // "Enter", "Down", ...
    enum class Harm { Nothing, DestroySelf, Throw, DeactivateSelf } harm = Harm::Nothing;

    void OnMouseEnter() override { note("Enter"); }
    void OnMouseOver() override { note("Over"); }
    void OnMouseExit() override { note("Exit"); }
    void OnMouseDown() override { note("Down"); }
    void OnMouseUp() override { note("Up"); }

  private:
    void note(const std::string& kind) {
        if (seen) {
            seen->push_back((label.empty() ? gameObject().name : label) + " " + kind);
        }
        if (kind != harmIn) {
            return;
        }
        switch (harm) {
            case Harm::DestroySelf:
                DestroyImmediate(&gameObject());
                break;
            case Harm::Throw:
                throw std::runtime_error("boom in " + kind);
            case Harm::DeactivateSelf:
                gameObject().SetActive(false);
                break;
            case Harm::Nothing:
                break;
        }
    }
};

// A main camera at z = -10 looking at 2 x 2 targets; every notification is written in `seen`.
struct Stage {
    Stage() {
        physics::registerModule();  // scripted presses find objects by their colliders
        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.transform().position({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
    }

    // An object with a 2 x 2 collider and a recorder.
    Recorder& target(const std::string& name, Vector3 position) {
        GameObject& go = GameObject::Create(name);
        go.transform().position(position);
        go.AddComponent<BoxCollider2D>().size({2, 2});
        auto& r = go.AddComponent<Recorder>();
        r.seen = &seen;
        return r;
    }

    Vector2 at(Vector3 world) const { return camera->WorldToScreenPoint(world).xy(); }
    void queue(InputEvent::Kind kind, Vector3 world) { Input::queue({kind, at(world)}); }

    engine::testing::Harness h;
    Camera* camera = nullptr;
    std::vector<std::string> seen;
};

class Notifications : public ::testing::Test, public Stage {};

TEST_F(Notifications, HoverEntersStaysAndExitsTheFirstHitOnly) {
    target("A", {-3, 0, 0});
    target("B", {3, 0, 0});
    target("Behind", {3, 0, 5});  // under B, farther from the camera
    h.movePointer(at({-3, 0, 0}));
    EXPECT_THAT(seen, ElementsAre("A Enter", "A Over"));
    seen.clear();
    h.step();
    EXPECT_THAT(seen, ElementsAre("A Over"));
    seen.clear();
    h.movePointer(at({3, 0, 0}));
    EXPECT_THAT(seen, ElementsAre("A Exit", "B Enter", "B Over"));
    seen.clear();
    h.movePointer(at({0, 4, 0}));
    EXPECT_THAT(seen, ElementsAre("B Exit"));
    seen.clear();
    h.step();
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(Notifications, OneFrameHoldsItsNotificationsInTheirOrder) {
    target("A", {-3, 0, 0});
    target("B", {3, 0, 0});
    h.movePointer(at({-3, 0, 0}));
    seen.clear();
    // Moved onto B, pressed and released within one frame.
    queue(InputEvent::Kind::MouseMove, {3, 0, 0});
    queue(InputEvent::Kind::MouseDown, {3, 0, 0});
    queue(InputEvent::Kind::MouseUp, {3, 0, 0});
    h.step();
    EXPECT_THAT(seen, ElementsAre("B Down", "B Up", "A Exit", "B Enter", "B Over"));
}

TEST_F(Notifications, TheReleaseGoesToWhatWasPressedWherevereThePointerIs) {
    target("A", {-3, 0, 0});
    target("B", {3, 0, 0});
    h.drag(at({-3, 0, 0}), at({3, 0, 0}), 0);
    EXPECT_THAT(seen, ElementsAre("A Down", "A Enter", "A Over", "A Exit", "B Enter", "B Over",
                                  "A Up", "B Over"));
    // A press on nothing is released on nothing.
    seen.clear();
    h.drag(at({0, 4, 0}), at({3, 0, 0}), 0);
    EXPECT_THAT(seen, ElementsAre("B Exit", "B Enter", "B Over", "B Over"));
}

TEST_F(Notifications, OnATouchScreenTheFirstTouchIsThePointer) {
    Input::touchSupported(true);
    target("A", {-3, 0, 0});
    target("B", {3, 0, 0});
    h.click(at({-3, 0, 0}));  // the mouse is no pointer here
    EXPECT_THAT(seen, IsEmpty());
    // A tap within one frame: down in that frame, up in the next, then no pointer at all.
    queue(InputEvent::Kind::TouchDown, {-3, 0, 0});
    queue(InputEvent::Kind::TouchUp, {-3, 0, 0});
    h.step();
    EXPECT_THAT(seen, ElementsAre("A Down", "A Enter", "A Over"));
    seen.clear();
    h.step();
    EXPECT_THAT(seen, ElementsAre("A Up", "A Over"));
    seen.clear();
    h.step();
    EXPECT_THAT(seen, ElementsAre("A Exit"));
    // Only the first touch counts.
    seen.clear();
    queue(InputEvent::Kind::TouchDown, {3, 0, 0});
    Input::queue({InputEvent::Kind::TouchDown, at({-3, 0, 0}), 1});
    h.step();
    EXPECT_THAT(seen, ElementsAre("B Down", "B Enter", "B Over"));
}

// Two recorders on one object, A then A2; A does harm in one notification. The pointer
// presses on the object, then holds still for a frame.
TEST(NotificationCallbacks, MayDestroyThrowOrSwitchOffWithoutHarmToTheRest) {
    using H = Recorder::Harm;
    struct Case {
        H harm;
        std::string in;
        std::vector<std::string> seen;
    };
    const std::vector<std::string> all = {"A Down", "A2 Down", "A Enter", "A2 Enter",
                                          "A Over", "A2 Over", "A Over",  "A2 Over"};
    const Case cases[] = {
        {H::Nothing, "", all},
        {H::Throw, "Down", all},
        {H::Throw, "Over", all},
        {H::DestroySelf, "Down", {"A Down"}},
        {H::DestroySelf, "Enter", {"A Down", "A2 Down", "A Enter"}},
        {H::DeactivateSelf, "Down", {"A Down"}},
        {H::DeactivateSelf, "Over", {"A Down", "A2 Down", "A Enter", "A2 Enter", "A Over"}},
    };
    for (const auto& c : cases) {
        Stage stage;
        Recorder& a = stage.target("A", {0, 0, 0});
        a.harm = c.harm;
        a.harmIn = c.in;
        auto& a2 = a.gameObject().AddComponent<Recorder>();
        a2.seen = &stage.seen;
        a2.label = "A2";
        stage.h.pointerDown(stage.at({0, 0, 0}));
        stage.h.step();
        EXPECT_EQ(stage.seen, c.seen) << c.in;
        int thrown = c.harm != H::Throw ? 0 : c.in == "Over" ? 2 : 1;
        EXPECT_EQ(stage.h.logs().count(LogType::Exception, "boom in " + c.in), thrown) << c.in;
    }
}

TEST_F(Notifications, TheHarnessHoversAndDragsObjectsByPath) {
    target("A", {-3, 0, 0});
    target("B", {3, 0, 0});
    EXPECT_FALSE(h.hoverObject("Missing"));
    EXPECT_FALSE(h.dragObject("Missing", {0, 0}));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(h.hoverObject("A"));
    EXPECT_THAT(seen, ElementsAre("A Enter", "A Over"));
    EXPECT_EQ(PointerNotifications::hovered(), GameObject::Find("A"));
    seen.clear();
    int frame = Time::frameCount();
    EXPECT_TRUE(h.dragObject("A", at({3, 0, 0}), 0.1f));
    // Press, six steps of 1/60 s (one world unit each: A's edge, two off both, B's edge and
    // centre), release.
    EXPECT_EQ(Time::frameCount() - frame, 8);
    EXPECT_THAT(seen, ElementsAre("A Down", "A Over", "A Over", "A Exit", "B Enter", "B Over",
                                  "B Over", "A Up", "B Over"));
}

TEST_F(Notifications, NothingWithoutAMainCameraOrForDisabledComponents) {
    Recorder& a = target("A", {0, 0, 0});
    a.enabled(false);
    h.click(at({0, 0, 0}));
    h.movePointer(at({0, 4, 0}));
    EXPECT_THAT(seen, IsEmpty());
    a.enabled(true);
    Vector2 onA = at({0, 0, 0});
    DestroyImmediate(&camera->gameObject());
    h.click(onA);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(PointerNotifications::hovered(), nullptr);
}

}  // namespace
