#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "src/events/ArbitraryEvent.h"
#include "src/events/ColliderEventSystem.h"

using namespace NuvUtils::Events;
using engine::GameObject;
using ::testing::ElementsAre;

namespace {

GameObject& box(const std::string& name, engine::Vector3 position, engine::Vector2 size,
                bool trigger) {
    GameObject& go = GameObject::Create(name);
    go.transform().position(position);
    auto& collider = go.AddComponent<engine::BoxCollider2D>();
    collider.size(size);
    collider.isTrigger(trigger);
    return go;
}

// A ball falls through a trigger zone onto solid ground; both carry a forwarding component.
TEST(ColliderEvents, TriggerAndCollisionContactsArriveAsTheirOwnEventsWithTheOtherCollider) {
    engine::testing::Harness::Options options;
    options.frameSeconds = 0.02f;
    engine::testing::Harness h(options);
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().position({0, 3, 0});
    ball.AddComponent<engine::CircleCollider2D>().radius(0.25f);
    ball.AddComponent<engine::Rigidbody2D>();
    GameObject& zone = box("Zone", {0, 1.5f, 0}, {4, 1}, true);
    GameObject& ground = box("Ground", {0, -0.5f, 0}, {10, 1}, false);

    std::vector<std::string> seen;
    auto follow = [&](GameObject& go) {
        auto& events = go.AddComponent<ColliderEventSystem>();
        auto note = [&seen, &events, &go](const char* what) {
            return [&seen, &events, &go, what](ColliderEventSystem* target,
                                               engine::Collider2D* other) {
                EXPECT_EQ(target, &events);
                seen.push_back(go.name + " " + what + " " + other->gameObject().name);
            };
        };
        events.TriggerEntered.add(note("trigger-enter"));
        events.TriggerExited.add(note("trigger-exit"));
        events.ColliderEntered.add(note("collider-enter"));
        events.ColliderExited.add(note("collider-exit"));
    };
    follow(zone);
    follow(ground);

    ASSERT_TRUE(h.runUntil([&] { return seen.size() >= 3; }, 3));
    h.runFrames(5);
    EXPECT_THAT(seen, ElementsAre("Zone trigger-enter Ball", "Zone trigger-exit Ball",
                                  "Ground collider-enter Ball"));

    ball.GetComponent<engine::Rigidbody2D>()->position({20, 20});
    h.runFrames(3);
    EXPECT_EQ(seen.back(), "Ground collider-exit Ball");
}

TEST(ArbitraryEvents, DispatchRaisesDoneWithTheComponentsObject) {
    engine::testing::Harness h;
    GameObject& go = GameObject::Create("Tween");
    auto& events = go.AddComponent<ArbitraryEvent>();
    std::vector<GameObject*> done;
    events.Done.add([&](GameObject* target) { done.push_back(target); });
    events.dispatchEvent();
    events.dispatchEvent();
    EXPECT_THAT(done, ElementsAre(&go, &go));
}

}  // namespace
