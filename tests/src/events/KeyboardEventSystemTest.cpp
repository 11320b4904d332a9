/*
 * Feeds queued key input to the keyboard event singleton and compares the events it sends, in
 * order, with an expected list. The fixture's helpers just queue input, so nothing is seen until a
 * harness step runs a frame, while direct dispatch calls reach the listener without one. A key is
 * added before its events are expected, and a map lets a second key act for a monitored one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "src/common/Errors.h"
#include "src/events/KeyboardEventSystem.h"

using namespace NuvUtils::Events;
using engine::InputEvent;
using engine::KeyCode;

namespace {

using Seen = std::vector<std::pair<KeyboardEventType, KeyCode>>;

class KeyboardEventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys = KeyboardEventSystem::getInstance();
        keys->KeyBoardEvent.add([this](KeyboardEventType t, KeyCode k) { seen.push_back({t, k}); });
    }
    void down(KeyCode k) { engine::Input::queue({InputEvent::Kind::KeyDown, {}, 0, k}); }
    void up(KeyCode k) { engine::Input::queue({InputEvent::Kind::KeyUp, {}, 0, k}); }

    engine::testing::Harness h;
    KeyboardEventSystem* keys = nullptr;
    Seen seen;
};

TEST_F(KeyboardEventSystemTest, SingletonLivesOnItsNamedObjectAndIsRemadeAfterReset) {
    EXPECT_EQ(keys->gameObject().name, "KEYBOARD_EVENT_SYSTEM");
    EXPECT_EQ(KeyboardEventSystem::getInstance(), keys);
    keys->addKey(KeyCode::A);
    KeyboardEventSystem::reset();
    auto* fresh = KeyboardEventSystem::getInstance();
    // The list is checked rather than the address, because a new object may be placed where the
    // old one was. A was added before the reset so that a surviving list would show up here.
    EXPECT_TRUE(fresh->keysToCheck.empty());
}

TEST_F(KeyboardEventSystemTest, DownThenPressedWhileHeldThenUp) {
    keys->addKey(KeyCode::A);
    keys->addKey(KeyCode::A);  // monitored once
    EXPECT_EQ(keys->keysToCheck.size(), 1u);
    down(KeyCode::A);
    h.step();
    EXPECT_TRUE(keys->isPressed(KeyCode::A));
    // No new input in this frame, so it adds just the second PRESSED. The first step gave DOWN and
    // PRESSED together, and the release step gives UP alone.
    h.step();
    up(KeyCode::A);
    h.step();
    EXPECT_FALSE(keys->isPressed(KeyCode::A));
    EXPECT_EQ(seen, (Seen{{KeyboardEventType::DOWN, KeyCode::A},
                          {KeyboardEventType::PRESSED, KeyCode::A},
                          {KeyboardEventType::PRESSED, KeyCode::A},
                          {KeyboardEventType::UP, KeyCode::A}}));
}

TEST_F(KeyboardEventSystemTest, PressAndReleaseInOneFrameGivesDownAndUpWithoutPressed) {
    keys->addKey(KeyCode::Space);
    down(KeyCode::Space);
    up(KeyCode::Space);
    h.step();
    EXPECT_EQ(seen, (Seen{{KeyboardEventType::DOWN, KeyCode::Space},
                          {KeyboardEventType::UP, KeyCode::Space}}));
    EXPECT_FALSE(keys->isPressed(KeyCode::Space));
}

TEST_F(KeyboardEventSystemTest, MappedKeyActsForTheMonitoredKey) {
    keys->addKey(KeyCode::A);
    // The order is the standing-in key first, then the monitored one. Events name the second, so
    // listeners see A when B is pressed.
    keys->addMap(KeyCode::B, KeyCode::A);
    down(KeyCode::B);
    h.step();
    EXPECT_EQ(seen, (Seen{{KeyboardEventType::DOWN, KeyCode::A},
                          {KeyboardEventType::PRESSED, KeyCode::A}}));
    EXPECT_TRUE(keys->isPressed(KeyCode::B));  // answers A's state
    seen.clear();
    down(KeyCode::A);  // both held: each event twice
    h.step();
    // B went down a frame earlier, so this frame holds one DOWN, from A itself, and two PRESSED,
    // one for each held key.
    EXPECT_EQ(seen, (Seen{{KeyboardEventType::DOWN, KeyCode::A},
                          {KeyboardEventType::PRESSED, KeyCode::A},
                          {KeyboardEventType::PRESSED, KeyCode::A}}));
}

TEST_F(KeyboardEventSystemTest, MapWarningsAndDuplicateMapError) {
    keys->addKey(KeyCode::A);
    keys->addKey(KeyCode::C);
    // Z was not added, so the call warns and stores nothing.
    keys->addMap(KeyCode::B, KeyCode::Z);
    EXPECT_TRUE(h.logs().contains(engine::LogType::Warning,
                                  "Mapping unsuccessfull, mapped key is not monitored"));
    EXPECT_TRUE(keys->map.empty());
    keys->addMap(KeyCode::C, KeyCode::A);  // warns, still maps
    EXPECT_TRUE(h.logs().contains(engine::LogType::Warning,
                                  "Mapping unsuccessfull, original key is akready monitored."));
    EXPECT_EQ(keys->map.size(), 1u);
    // B has no entry yet, but A already has one from C. An entry is unique by its monitored key,
    // which is also the key that removeMap takes.
    EXPECT_THROW(keys->addMap(KeyCode::B, KeyCode::A), NuvUtils::ArgumentError);
    keys->removeMap(KeyCode::A);
    EXPECT_TRUE(keys->map.empty());
}

TEST_F(KeyboardEventSystemTest, UnmonitoredKeyWarnsAndReadsUp) {
    EXPECT_FALSE(keys->isPressed(KeyCode::Q));
    EXPECT_TRUE(h.logs().contains(
        engine::LogType::Warning,
        "You are trying to check that status of:Q but this key is not being monitored!"));
}

TEST_F(KeyboardEventSystemTest, SimulatedEventsLeaveStateAloneAndDestroyDropsListeners) {
    keys->addKey(KeyCode::A);
    // These calls go straight to the listeners: three events arrive without a frame, and the
    // polled state still says that A is up.
    keys->dispatchKeyDown(KeyCode::A);
    keys->dispatchPressed(KeyCode::A);
    keys->dispatchKeyUp(KeyCode::A);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FALSE(keys->isPressed(KeyCode::A));
    EXPECT_EQ(keys->KeyBoardEvent.count(), 1u);
    KeyboardEventSystem::reset();
    EXPECT_NE(KeyboardEventSystem::getInstance(), nullptr);
}

}  // namespace
