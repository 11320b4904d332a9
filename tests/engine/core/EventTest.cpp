#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class Listener : public Component {
public:
    std::vector<int> got;
    void On(int v) { got.push_back(v); }
};

TEST(Event, CallsInSubscriptionOrderAndRemovalInsideDispatchIsSafe) {
    Event<int> e;
    std::vector<std::string> calls;
    ListenerToken second = 0;
    e.add([&](int) {
        calls.push_back("first");
        e.remove(second);  // removes a later listener during the dispatch
    });
    second = e.add([&](int) { calls.push_back("second"); });
    e.add([&](int) { calls.push_back("third"); });
    e.invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(e.count(), 2u);
}

TEST(Event, ListenerAddedDuringDispatchWaitsForTheNextOne) {
    Event<> e;
    int late = 0;
    e.add([&] { e.add([&] { ++late; }); });
    e.invoke();
    EXPECT_EQ(late, 0);
    e.invoke();
    EXPECT_EQ(late, 1);
}

TEST(Event, ListenerOfDestroyedComponentIsSkippedAndMemberRemovalWorks) {
    engine::testing::Harness h;
    Event<int> e;
    auto& a = GameObject::Create("a").AddComponent<Listener>();
    auto& b = GameObject::Create("b").AddComponent<Listener>();
    e.add(&a, &Listener::On);
    e.add(&b, &Listener::On);
    e.invoke(1);
    DestroyImmediate(&a.gameObject());
    e.invoke(2);
    EXPECT_EQ(b.got, (std::vector<int>{1, 2}));
    e.remove(&b, &Listener::On);
    e.invoke(3);
    EXPECT_EQ(b.got, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.count(), 0u);
}

TEST(Event, CopyOfAnEventHasNoListeners) {
    Event<> e;
    e.add([] {});
    Event<> copy = e;
    EXPECT_EQ(copy.count(), 0u);
}

}  // namespace
