/*
 * Moves a player by direct calls, by keys and by on-screen arrows, and checks where it ends up.
 * MoverScene creates the player inactive, so a test can still change limits, permissions and
 * arrows before start() switches it on and runs a frame. Keys go into the input queue, while
 * arrows are pressed with the harness pointer at their screen position. Frames of fixed length
 * make the distance a plain count of steps, and the tests run on after a release to see that the
 * player has stopped.
 */
#include "src/gameutil/ArrowKeyMover.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "src/events/MouseEventSystem.h"

namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using NuvUtils::GameUtil::ArrowKeyMover;

// The fixed frame time turns speeds into steps: 1 unit/s gives 0.1 per frame and 2 units/s give
// 0.2.
engine::testing::Harness::Options tenthOfASecondFrames() {
    engine::testing::Harness::Options options;
    options.frameSeconds = 0.1f;
    return options;
}

// A player free to move in every direction at 1 unit/s horizontally and 2 units/s vertically
// inside the box -5..5, frames of 0.1 s, and four on-screen arrows under the camera.
class MoverScene : public ::testing::Test {
  protected:
    MoverScene() : h(tenthOfASecondFrames()) {
        GameObject& cam = GameObject::Create("Main Camera");
        // Set back along z so that the player and arrows at z = 0 lie in front of the camera.
        cam.transform().position({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        GameObject& player = GameObject::Create("Player");
        // Inactive before the component is added, so that its start-up code waits until the fields
        // below are set.
        player.SetActive(false);
        mover = &player.AddComponent<ArrowKeyMover>();
        mover->canMoveUp = mover->canMoveDown = mover->canMoveLeft = mover->canMoveRight = true;
        mover->horizontalSpeed = 1;
        mover->verticalSpeed = 2;
        mover->minX = mover->minY = -5;
        mover->maxX = mover->maxY = 5;
        mover->upArrow = &arrow("Up", {0, -1});
        mover->downArrow = &arrow("Down", {0, -3});
        mover->leftArrow = &arrow("Left", {-2, -2});
        mover->rightArrow = &arrow("Right", {2, -2});
    }

    // Each arrow is a box of 1 by 1 around its position. The four positions are far enough apart
    // that the boxes do not overlap, so a press at one centre meets one arrow.
    engine::BoxCollider2D& arrow(const std::string& name, Vector2 at) {
        GameObject& go = GameObject::Create(name);
        go.transform().position({at.x, at.y, 0});
        auto& collider = go.AddComponent<engine::BoxCollider2D>();
        collider.size({1, 1});
        return collider;
    }
    void start() {
        mover->gameObject().SetActive(true);
        h.step();
    }
    Vector2 at() const { return mover->transform().position().xy(); }
    void place(Vector2 p) { mover->transform().position({p.x, p.y, 0}); }
    // The harness pointer works in screen points, so the collider's world position goes through
    // the camera first.
    Vector2 screenOf(const engine::Collider2D& c) const {
        return camera->WorldToScreenPoint(c.transform().position()).xy();
    }
    // Holds the keys down for `frames` frames, then releases them.
    void hold(std::initializer_list<KeyCode> keys, int frames) {
        // Queued events are handled when a frame runs, so the keys count from the first of the
        // `frames` frames.
        for (KeyCode k : keys) {
            engine::Input::queue({InputEvent::Kind::KeyDown, {}, 0, k});
        }
        h.runFrames(frames);
        for (KeyCode k : keys) {
            engine::Input::queue({InputEvent::Kind::KeyUp, {}, 0, k});
        }
        // Delivers the releases. The tests expect this frame to add no movement: holding for 3
        // frames gives exactly 3 steps.
        h.step();
    }

    engine::testing::Harness h;
    engine::Camera* camera = nullptr;
    ArrowKeyMover* mover = nullptr;
};

// The tolerance absorbs float rounding, as repeated steps of 0.1 do not add up exactly.
void expectAt(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
}

// `move` is a plain function pointer, so the lambdas in the table cannot capture anything and get
// the mover as an argument. `from` and `to` are the positions before and after one step.
struct EdgeCase {
    const char* name;
    void (*move)(ArrowKeyMover&);
    Vector2 from;
    Vector2 to;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case, so it
// has to stay in the namespace of EdgeCase.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxEdge : public MoverScene, public ::testing::WithParamInterface<EdgeCase> {};

// One frame's step is 0.1 horizontally and 0.2 vertically; the box is 0..1 on both axes.
TEST_P(BoxEdge, StepIsTakenOnlyWhenItEndsInsideTheBox) {
    mover->minX = mover->minY = 0;
    mover->maxX = mover->maxY = 1;
    start();
    // Placed after start() has run its frame, and moved by a direct call, so that a single step is
    // measured.
    place(GetParam().from);
    GetParam().move(*mover);
    expectAt(at(), GetParam().to);
}

// A step that would leave the box is dropped whole, not shortened: from 0.05 a step left would
// reach -0.05, so the player stays at 0.05 instead of going to 0. The edge itself belongs to the
// box, as 0.1 - 0.1 = 0 is taken. Upwards, 0.9 + 0.2 = 1.1 is refused.
INSTANTIATE_TEST_SUITE_P(
    Steps, BoxEdge,
    ::testing::Values(
        EdgeCase{"left past the edge",
                 [](ArrowKeyMover& m) { m.moveLeft(); },
                 {0.05f, 0.5f},
                 {0.05f, 0.5f}},
        EdgeCase{
            "left inside", [](ArrowKeyMover& m) { m.moveLeft(); }, {0.15f, 0.5f}, {0.05f, 0.5f}},
        EdgeCase{
            "left onto the edge", [](ArrowKeyMover& m) { m.moveLeft(); }, {0.1f, 0.5f}, {0, 0.5f}},
        EdgeCase{"right past the edge",
                 [](ArrowKeyMover& m) { m.moveRight(); },
                 {0.95f, 0.5f},
                 {0.95f, 0.5f}},
        EdgeCase{
            "right inside", [](ArrowKeyMover& m) { m.moveRight(); }, {0.5f, 0.5f}, {0.6f, 0.5f}},
        EdgeCase{
            "up past the edge", [](ArrowKeyMover& m) { m.moveUp(); }, {0.5f, 0.9f}, {0.5f, 0.9f}},
        EdgeCase{"up inside", [](ArrowKeyMover& m) { m.moveUp(); }, {0.5f, 0.5f}, {0.5f, 0.7f}},
        EdgeCase{"down past the edge",
                 [](ArrowKeyMover& m) { m.moveDown(); },
                 {0.5f, 0.1f},
                 {0.5f, 0.1f}},
        EdgeCase{
            "down inside", [](ArrowKeyMover& m) { m.moveDown(); }, {0.5f, 0.5f}, {0.5f, 0.3f}}));

struct KeyCase {
    KeyCode key;
    Vector2 step;  // per frame
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << engine::KeyCodeName(c.key);
}

class HeldKey : public MoverScene, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HeldKey, MovesOneStepPerFrameWhileHeld) {
    start();
    hold({GetParam().key}, 3);
    expectAt(at(), {3 * GetParam().step.x, 3 * GetParam().step.y});
    // Three more frames without the key must leave the position unchanged.
    h.runFrames(3);
    expectAt(at(), {3 * GetParam().step.x, 3 * GetParam().step.y});
}

// Each direction has two keys, an arrow and a letter, and both must give the same step.
INSTANTIATE_TEST_SUITE_P(
    Keys, HeldKey,
    ::testing::Values(KeyCase{KeyCode::LeftArrow, {-0.1f, 0}}, KeyCase{KeyCode::A, {-0.1f, 0}},
                      KeyCase{KeyCode::RightArrow, {0.1f, 0}}, KeyCase{KeyCode::D, {0.1f, 0}},
                      KeyCase{KeyCode::UpArrow, {0, 0.2f}}, KeyCase{KeyCode::W, {0, 0.2f}},
                      KeyCase{KeyCode::DownArrow, {0, -0.2f}}, KeyCase{KeyCode::S, {0, -0.2f}}));

TEST_F(MoverScene, EveryHeldDirectionActsInTheSameFrameWithinItsPermissions) {
    start();
    // Two frames of both keys add up separately on each axis: 2 x -0.1 and 2 x 0.2.
    hold({KeyCode::LeftArrow, KeyCode::W}, 2);
    expectAt(at(), {-0.2f, 0.4f});
    // Opposite keys cancel out.
    hold({KeyCode::A, KeyCode::D}, 2);
    expectAt(at(), {-0.2f, 0.4f});

    // With left forbidden, A does nothing while S still acts in the same frames: y goes from 0.4
    // back to 0 and x stays at -0.2.
    mover->canMoveLeft = false;
    hold({KeyCode::A, KeyCode::S}, 2);
    expectAt(at(), {-0.2f, 0});
    // `canMove` overrules the single permissions, so right and up are ignored although both are
    // still allowed.
    mover->canMove = false;
    hold({KeyCode::D, KeyCode::UpArrow}, 2);
    expectAt(at(), {-0.2f, 0});
}

TEST_F(MoverScene, HeldArrowButtonMovesUntilReleased) {
    start();
    h.pointerDown(screenOf(*mover->rightArrow));
    EXPECT_TRUE(mover->GoRight());
    h.runFrames(2);
    h.pointerUp(screenOf(*mover->rightArrow));
    EXPECT_FALSE(mover->GoRight());
    const float stopped = at().x;
    // The bounds accept two to four steps of 0.1, since pressing and releasing may add frames to
    // the two run here. What matters is that the value no longer changes afterwards.
    EXPECT_GT(stopped, 0.15f);
    EXPECT_LT(stopped, 0.45f);
    h.runFrames(3);
    EXPECT_FLOAT_EQ(at().x, stopped);
    EXPECT_FLOAT_EQ(at().y, 0);
}

TEST_F(MoverScene, ReleasingThePointerAnywhereLetsGoOfEveryArrow) {
    start();
    h.pointerDown(screenOf(*mover->upArrow));
    ASSERT_TRUE(mover->GoUp());
    // The pointer slides off the button before it is released.
    const Vector2 away = camera->WorldToScreenPoint({4, 4, 0}).xy();
    // Moving off the button with the pointer still down must not let go of the arrow; the release
    // does that, wherever it happens.
    engine::Input::queue({InputEvent::Kind::MouseMove, away, 0, KeyCode::None});
    h.step();
    EXPECT_TRUE(mover->GoUp());
    h.pointerUp(away);
    EXPECT_FALSE(mover->GoUp());
    const Vector2 stopped = at();
    h.runFrames(3);
    expectAt(at(), stopped);

    // The secondary button's release counts too.
    h.pointerDown(screenOf(*mover->leftArrow));
    ASSERT_TRUE(mover->GoLeft());
    // The left arrow is still held by the first button. Button 1 goes down and up away from the
    // arrows, in separate frames, and its release alone must clear the arrow.
    engine::Input::queue({InputEvent::Kind::MouseDown, away, 1, KeyCode::None});
    h.step();
    engine::Input::queue({InputEvent::Kind::MouseUp, away, 1, KeyCode::None});
    h.step();
    EXPECT_FALSE(mover->GoLeft());
}

TEST_F(MoverScene, StartSwitchesArrowsOnAndKeepsTheirEventComponents) {
    mover->downArrow->enabled(false);
    auto& existing =
        mover->leftArrow->gameObject().AddComponent<NuvUtils::Events::MouseEventSystem>();
    // An unassigned arrow must not keep start() from setting up the others.
    mover->rightArrow = {};
    start();
    EXPECT_TRUE(mover->downArrow->enabled());
    // Start has to reuse the component that is already there: still one on the object, with one
    // listener added to it.
    EXPECT_EQ(
        mover->leftArrow->gameObject().GetComponents<NuvUtils::Events::MouseEventSystem>().size(),
        1u);
    EXPECT_EQ(existing.MouseEvent.count(), 1u);
    // Shows that the arrow disabled above does receive presses after the start.
    h.pointerDown(screenOf(*mover->downArrow));
    EXPECT_TRUE(mover->GoDown());
}

}  // namespace
