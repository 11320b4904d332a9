/*
 * Checks Event, a list of callbacks called in the order they were added, mainly for what happens
 * when the list changes while it is being called. Listeners remove others or themselves, add more,
 * raise the event again, throw, or destroy the object that holds the event. The tests record calls
 * as strings or counts and compare the exact sequence. Some listeners carry a large payload and
 * sum it after the change, which shows that their own captures outlive it.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <stdexcept>
#include <string>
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
    // The token exists only after add returns, so the first listener captures this variable by
    // reference and reads it when it runs.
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
    // The second raise reaches the listener added by the first. It also adds another, which again
    // has to wait, so the count stays at 1.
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
    // The entry of the destroyed component is gone as well, without having been removed by hand.
    EXPECT_EQ(e.count(), 0u);
}

TEST(Event, CopyOfAnEventHasNoListeners) {
    Event<> e;
    e.add([] {});
    Event<> copy = e;
    EXPECT_EQ(copy.count(), 0u);
}

// Captures too big for std::function's inline buffer, so a listener moved or destroyed while
// it runs shows up as a wrong sum (and as a use after free under the address sanitizer).
struct Payload {
    // Filled with 1 to 32, whose sum is 32 * 33 / 2 = 528.
    std::array<int, 32> values{};
    Payload() { std::iota(values.begin(), values.end(), 1); }
    int sum() const { return std::accumulate(values.begin(), values.end(), 0); }
};
constexpr int kPayloadSum = 32 * 33 / 2;

// The first listener changes the list once, then checks its payload; a second one records whether
// the raise went on. Each case gives the calls expected from the raise with the change and from
// the one after it.
TEST(Event, ListenerChangingTheListWhileRunningKeepsItsOwnState) {
    // What the running listener does to the list before reading its captures again.
    struct Case {
        const char* name;
        void (*change)(Event<>& e, ListenerToken self, std::vector<std::string>& calls);
        std::vector<std::string> firstRaise;
        std::vector<std::string> secondRaise;
    };
    const Case cases[] = {
        {"removes itself",
         [](Event<>& e, ListenerToken self, auto&) { e.remove(self); },
         {"running", "after"},
         {"after"}},
        {"clears the event", [](Event<>& e, ListenerToken, auto&) { e.clear(); }, {"running"}, {}},
        {"adds enough listeners to regrow the list",
         [](Event<>& e, ListenerToken, std::vector<std::string>& calls) {
             // Only the last of the 40 records its call, so the second raise shows one "added"
             // instead of forty.
             for (int i = 0; i < 40; ++i) {
                 e.add([&calls, i] {
                     if (i == 39) {
                         calls.push_back("added");
                     }
                 });
             }
         },
         {"running", "after"},
         {"running", "after", "added"}},
        {"raises the same event again after removing itself",
         [](Event<>& e, ListenerToken self, auto&) {
             e.remove(self);
             // The nested raise finds only the second listener and calls it; the outer raise then
             // goes on and calls it again.
             e.invoke();
         },
         {"running", "after", "after"},
         {"after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> e;
        std::vector<std::string> calls;
        // Limits the change to the first raise; otherwise the second one would alter the list
        // again.
        bool changed = false;
        ListenerToken self = 0;
        self = e.add([&, payload = Payload()] {
            calls.push_back("running");
            if (!changed) {
                changed = true;
                c.change(e, self, calls);
            }
            // Reads the captures after the change, when the entry that held them may have been
            // removed or moved.
            EXPECT_EQ(payload.sum(), kPayloadSum);
        });
        e.add([&calls] { calls.push_back("after"); });
        e.invoke();
        EXPECT_EQ(calls, c.firstRaise);
        calls.clear();
        e.invoke();
        EXPECT_EQ(calls, c.secondRaise);
    }
}

TEST(Event, ListenerRemovedDuringANestedRaiseIsSkippedByTheOuterOne) {
    Event<int> e;
    std::vector<std::string> calls;
    ListenerToken third = 0;
    e.add([&](int depth) {
        calls.push_back("first " + std::to_string(depth));
        if (depth == 0) {
            e.invoke(1);
        } else {
            // This runs at depth 1, while the outer raise has yet to reach the third listener.
            // Both raises must skip it.
            e.remove(third);
        }
    });
    e.add([&](int depth) { calls.push_back("second " + std::to_string(depth)); });
    third = e.add([&](int depth) { calls.push_back("third " + std::to_string(depth)); });
    e.invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "first 1", "second 1", "second 0"}));
    EXPECT_EQ(e.count(), 2u);
}

TEST(Event, ThrowingListenerLeavesTheEventUsableAndItsRemovalsDone) {
    Event<> e;
    int calls = 0;
    ListenerToken later = 0;
    e.add([&] {
        e.remove(later);
        e.add([&] { ++calls; });
        throw std::runtime_error("listener failed");
    });
    later = e.add([&] { calls += 100; });
    EXPECT_THROW(e.invoke(), std::runtime_error);
    // The throwing listener and the one it added remain; the removed one is gone although the
    // raise did not finish.
    EXPECT_EQ(e.count(), 2u);
    // This raise passes the same token to remove a second time, which must do no harm.
    EXPECT_THROW(e.invoke(), std::runtime_error);  // the added one is not reached either
    EXPECT_EQ(calls, 0);
}

class OwnsEvent : public Component {
  public:
    Event<int> fired;
};

TEST(Event, ListenerDestroyingTheEventsOwnerEndsEveryRaiseAndKeepsItsState) {
    engine::testing::Harness h;
    auto& owner = GameObject::Create("owner").AddComponent<OwnsEvent>();
    std::vector<std::string> calls;
    owner.fired.add([&, payload = Payload()](int depth) {
        calls.push_back("first " + std::to_string(depth));
        if (depth == 0) {
            owner.fired.invoke(1);  // the owner goes in the nested raise
        } else {
            // Growing the list just before the owner goes puts both kinds of change inside one
            // running listener.
            for (int i = 0; i < 8; ++i) {
                owner.fired.add([&calls](int) { calls.push_back("added"); });
            }
            DestroyImmediate(&owner.gameObject());
        }
        // The event has been destroyed by now, yet the listener still runs and its captures must
        // still be there. At depth 0 this is read after the nested raise returns.
        EXPECT_EQ(payload.sum(), kPayloadSum);
    });
    owner.fired.add([&](int depth) { calls.push_back("second " + std::to_string(depth)); });
    owner.fired.invoke(0);
    // Neither raise goes on to the second listener, since the list it was in no longer exists.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "first 1"}));
    EXPECT_EQ(GameObject::Find("owner"), nullptr);
}

TEST(Event, ListenerOfAnObjectDestroyedDuringTheRaiseIsSkipped) {
    engine::testing::Harness h;
    Event<int> e;
    auto& victim = GameObject::Create("victim").AddComponent<Listener>();
    e.add([&](int) { DestroyImmediate(&victim.gameObject()); });
    e.add(&victim, &Listener::On);
    int after = 0;
    e.add([&](int) { ++after; });
    e.invoke(1);
    EXPECT_EQ(after, 1);
    // The two listeners without an owner remain; the victim's entry is dropped.
    EXPECT_EQ(e.count(), 2u);
}

}  // namespace
