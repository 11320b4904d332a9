/*
 * Checks that an exception thrown by game code is logged once, with the call and the object it
 * came from, and does not stop the frame. A Thrower component throws at a chosen site, while a
 * Witness created after it counts the calls that must still happen. One parameterized test runs
 * each site with three kinds of thrown value. The tests after it cover the difference between
 * invoke, which passes a listener's exception to the caller, and raise, which logs it and calls
 * the next listener, and then exceptions that cross from one routine into another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Where the product code throws.
enum class Site {
    Awake,
    OnEnable,
    Start,
    Update,
    FixedUpdate,
    LateUpdate,
    OnDisable,
    OnDestroy,
    // From here to EventListener the throw sits in something that Thrower sets up in its Start.
    RoutineStep,
    UntilCondition,
    WhileCondition,
    InvokeTimer,
    EventListener,
    // The last two sites belong to no component. The test body registers these callbacks itself.
    FrameHook,
    SceneLoadedListener,
};

// What it throws.
enum class Thrown { StandardError, Integer, Text };

// One row of the parameter table: where to throw and what the log entry must then say.
struct Case {
    const char* name;
    Site site;
    const char* callback;  // the name the log gives to the call
    bool namesThrower;     // the stack text names the object
};

[[noreturn]] void throwAs(Thrown kind) {
    switch (kind) {
        case Thrown::StandardError:
            throw std::runtime_error("broken");
        case Thrown::Integer:
            throw 7;
        case Thrown::Text:
            throw std::string("broken text");
    }
    // The function promises not to return, so a value outside the enum has to end in a throw too.
    throw 0;
}

// A standard exception is logged by its what() and a string by its own text. Other types carry no
// message, so the type's name stands in.
std::string expectedMessage(Thrown kind) {
    switch (kind) {
        case Thrown::StandardError:
            return "broken";
        case Thrown::Integer:
            return "exception of type int";
        case Thrown::Text:
            return "broken text";
    }
    return {};
}

// Lives as long as the process, so listeners would carry over from one test to the next if the
// fixture did not clear it.
Event<> productEvent;

// Throws once at its site; everything else it does is ordinary.
class Thrower : public Component {
  public:
    Site site = Site::Update;
    Thrown kind = Thrown::StandardError;
    bool thrown = false;

    // The flag is set before the throw because nothing after it runs. Without it Update would
    // throw in every frame and the test would find more than one log entry.
    void at(Site here) {
        if (site == here && !thrown) {
            thrown = true;
            throwAs(kind);
        }
    }
    void Awake() override { at(Site::Awake); }
    void OnEnable() override { at(Site::OnEnable); }
    void Start() override {
        // These sites need their routine, timer or listener started first. The others fall to the
        // default, where at does nothing unless the site is Start itself.
        switch (site) {
            case Site::RoutineStep:
                StartCoroutine(Step());
                break;
            case Site::UntilCondition:
                StartCoroutine(WaitUntil());
                break;
            case Site::WhileCondition:
                StartCoroutine(WaitWhile());
                break;
            case Site::InvokeTimer:
                Invoke([this] { at(Site::InvokeTimer); }, 0);
                break;
            case Site::EventListener:
                // Passing the component ties the listener to it, which lets the log name the
                // object.
                productEvent.add(this, [this] { at(Site::EventListener); });
                break;
            default:
                at(Site::Start);
        }
    }
    void Update() override { at(Site::Update); }
    void FixedUpdate() override { at(Site::FixedUpdate); }
    void LateUpdate() override { at(Site::LateUpdate); }
    void OnDisable() override { at(Site::OnDisable); }
    void OnDestroy() override { at(Site::OnDestroy); }

    Routine Step() {
        // Waiting a frame makes the throw come when the routine is resumed, not inside the
        // StartCoroutine call in Start.
        co_await NextFrame{};
        at(Site::RoutineStep);
    }
    Routine WaitUntil() {
        co_await Until{[this] {
            at(Site::UntilCondition);
            // The condition never comes true, so the routine cannot finish by itself. WaitWhile
            // does the same with true.
            return false;
        }};
    }
    Routine WaitWhile() {
        co_await While{[this] {
            at(Site::WhileCondition);
            return true;
        }};
    }
};

// Counts the calls that come after the thrower's in the same walks.
class Witness : public Component {
  public:
    int awakes = 0, updates = 0, lateUpdates = 0, disables = 0, destroys = 0;
    void Awake() override { ++awakes; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { ++disables; }
    void OnDestroy() override { ++destroys; }
};

class ExceptionBoundaryTest : public ::testing::TestWithParam<std::tuple<Case, Thrown>> {
  protected:
    // Runs before the harness member is destroyed, while the listeners' components can still
    // exist.
    void TearDown() override { productEvent.clear(); }
    engine::testing::Harness h;
};

TEST_P(ExceptionBoundaryTest, ThrowIsLoggedNamingTheObjectAndTheFrameGoesOn) {
    const auto& [c, kind] = GetParam();
    int laterListener = 0;
    int laterHook = 0;
    bool hookThrew = false;
    Ref<Witness> witness;
    // c and kind are copied by name because lambdas cannot capture structured bindings before
    // C++20.
    h.registerScene("Stage", [&, c = c, kind = kind](Scene&) {
        auto& holder = GameObject::Create("Holder");
        auto& thrower = GameObject::Create("Thrower", &holder.transform()).AddComponent<Thrower>();
        // Set after AddComponent, so the Awake and OnEnable cases need those calls to come once
        // the scene function has returned.
        thrower.site = c.site;
        thrower.kind = kind;
        witness = Ref<Witness>(&GameObject::Create("Witness").AddComponent<Witness>());
    });
    // Both hooks are added before the first frame, the throwing one first, so the second has to
    // run even in the frame of the throw.
    if (c.site == Site::FrameHook) {
        FrameHooks::add(FramePhase::AfterUpdate, [&, kind = kind] {
            if (!hookThrew) {
                hookThrew = true;
                throwAs(kind);
            }
        });
        FrameHooks::add(FramePhase::AfterUpdate, [&] { ++laterHook; });
    }
    if (c.site == Site::SceneLoadedListener) {
        SceneManager::sceneLoaded().add([kind = kind](const std::string&) { throwAs(kind); });
        SceneManager::sceneLoaded().add([&](const std::string&) { ++laterListener; });
    }
    h.loadScene("Stage");
    // The witness is updated from the first frame after the load, so its counts are compared with
    // the frames since this point.
    const int loadedAt = Time::frameCount();
    if (c.site == Site::EventListener) {
        // Subscribed after the thrower's listener, which Start adds.
        h.step();
        productEvent.add([&] { ++laterListener; });
        productEvent.raise();
        productEvent.raise();  // a dispatch after a throwing one works as before
    }
    // Enough frames for Start, for the routine that waits a frame, and for the timer to fire.
    h.runFrames(3);
    if (c.site == Site::OnDisable) {
        GameObject::Find("Thrower")->SetActive(false);
    }
    if (c.site == Site::OnDestroy) {
        // Destroying also disables the component, but at ignores OnDisable when the chosen site is
        // OnDestroy.
        Destroy(GameObject::Find("Thrower"));
    }
    h.runFrames(3);

    std::vector<engine::testing::LogEntry> thrown;
    for (const auto& entry : h.logs().entries()) {
        if (entry.type == LogType::Exception) {
            thrown.push_back(entry);
        }
    }
    // Exactly one entry: the throw is neither lost nor logged again by an outer caller.
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0].message, expectedMessage(kind));
    EXPECT_NE(thrown[0].stack.find(c.callback), std::string::npos) << thrown[0].stack;
    if (c.namesThrower) {
        // The component's type comes first, then the object's path from its root.
        EXPECT_NE(thrown[0].stack.find("Thrower on Holder/Thrower"), std::string::npos)
            << thrown[0].stack;
    }
    // The calls after the throwing one, in the same walk and in later frames, all ran.
    ASSERT_TRUE(witness);
    EXPECT_EQ(witness->awakes, 1);
    EXPECT_EQ(witness->updates, Time::frameCount() - loadedAt);
    EXPECT_EQ(witness->lateUpdates, Time::frameCount() - loadedAt);
    if (c.site == Site::FrameHook) {
        // Counted from frame 0, so no frame was skipped, including the one with the throw.
        EXPECT_EQ(laterHook, Time::frameCount());
    }
    if (c.site == Site::SceneLoadedListener) {
        EXPECT_EQ(laterListener, 1);
    }
    if (c.site == Site::EventListener) {
        // One call for each of the two raises, the first of which had a listener throw ahead of
        // it.
        EXPECT_EQ(laterListener, 2);
    }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Case, Thrown>>& info) {
    // Indexed by the enum's value, so the order must match Thrown. The test names come out like
    // Awake_Integer, and Google Test requires them to be unique.
    static const char* const kinds[] = {"StandardError", "Integer", "Text"};
    return std::string(std::get<0>(info.param).name) + "_" +
           kinds[static_cast<int>(std::get<1>(info.param))];
}

// Combine pairs 15 sites with 3 thrown values, which makes 45 tests. A new site needs a row here
// and a place that throws it.
INSTANTIATE_TEST_SUITE_P(
    EveryCallIntoProductCode, ExceptionBoundaryTest,
    ::testing::Combine(
        ::testing::Values(
            Case{"Awake", Site::Awake, "Awake", true},
            Case{"OnEnable", Site::OnEnable, "OnEnable", true},
            Case{"Start", Site::Start, "Start", true}, Case{"Update", Site::Update, "Update", true},
            Case{"FixedUpdate", Site::FixedUpdate, "FixedUpdate", true},
            Case{"LateUpdate", Site::LateUpdate, "LateUpdate", true},
            Case{"OnDisable", Site::OnDisable, "OnDisable", true},
            Case{"OnDestroy", Site::OnDestroy, "OnDestroy", true},
            Case{"RoutineStep", Site::RoutineStep, "routine", true},
            Case{"UntilCondition", Site::UntilCondition, "Until condition", true},
            Case{"WhileCondition", Site::WhileCondition, "While condition", true},
            Case{"InvokeTimer", Site::InvokeTimer, "Invoke", true},
            Case{"EventListener", Site::EventListener, "event listener", true},
            Case{"FrameHook", Site::FrameHook, "AfterUpdate hook", false},
            Case{"SceneLoadedListener", Site::SceneLoadedListener, "event listener", false}),
        ::testing::Values(Thrown::StandardError, Thrown::Integer, Thrown::Text)),
    caseName);

// The first raise stops at the throw, so only "first" is recorded. The second calls the first and
// third listeners and then the new one, which empties the event.
TEST(EventDispatch, ThrowFromAListenerGoesToTheCallerAndLeavesTheEventWorking) {
    engine::testing::Harness h;
    Event<int> e;
    std::vector<std::string> calls;
    ListenerToken removable = 0;
    bool fail = true;
    e.add([&](int) {
        calls.push_back("first");
        if (fail) {
            fail = false;
            e.remove(removable);  // a removal inside the failing dispatch still holds
            throw std::logic_error("listener failed");
        }
    });
    removable = e.add([&](int) { calls.push_back("removed"); });
    e.add([&](int v) { calls.push_back("third " + std::to_string(v)); });
    EXPECT_THROW(e.invoke(1), std::logic_error);
    e.add([&](int) { e.clear(); });  // clearing inside a dispatch after the failed one
    e.invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "third 2"}));
    EXPECT_EQ(e.count(), 0u);
}

TEST(EventDispatch, RaisedEventLogsAThrowingListenerNamingItsObjectAndCallsTheNext) {
    engine::testing::Harness h;
    auto& parent = GameObject::Create("Menu");
    // Serves only as a named owner for the listener. No frame is run, so its own throw in Update
    // does not happen.
    auto& owner = GameObject::Create("Play", &parent.transform()).AddComponent<Thrower>();
    Event<int> e;
    std::vector<int> later;
    e.add(&owner, [](int v) {
        if (v == 1) {
            throw 42;
        }
    });
    e.add([&](int v) { later.push_back(v); });
    // The listener throws for 1 and returns for 2; the next listener gets both values.
    e.raise(1);
    e.raise(2);
    EXPECT_EQ(later, (std::vector<int>{1, 2}));
    auto entries = h.logs().entries();
    ASSERT_EQ(h.logs().messages(LogType::Exception),
              (std::vector<std::string>{"exception of type int"}));
    for (const auto& entry : entries) {
        if (entry.type == LogType::Exception) {
            EXPECT_NE(entry.stack.find("event listener of"), std::string::npos) << entry.stack;
            EXPECT_NE(entry.stack.find("Thrower on Menu/Play"), std::string::npos) << entry.stack;
        }
    }
}

// A routine whose nested routine throws: the throw reaches the outer routine, which may
// handle it like any other.
class Catcher : public Component {
  public:
    std::vector<std::string> log;
    Routine Inner() {
        co_await NextFrame{};
        throw std::runtime_error("inner failed");
    }
    Routine Outer() {
        try {
            // The exception leaves Inner a frame later, when it is resumed, and comes out of this
            // co_await as if Inner were a plain call.
            co_await Inner();
        } catch (const std::exception& e) {
            log.push_back(std::string("caught ") + e.what());
        }
        // Suspending once more shows that the routine is still scheduled after handling the error.
        co_await NextFrame{};
        log.push_back("went on");
    }
};

TEST(RoutineErrors, NestedThrowReachesTheWaitingRoutine) {
    engine::testing::Harness h;
    auto& c = GameObject::Create("c").AddComponent<Catcher>();
    c.StartCoroutine(c.Outer());
    h.runFrames(3);
    EXPECT_EQ(c.log, (std::vector<std::string>{"caught inner failed", "went on"}));
    // The outer routine handled the exception, so nothing may reach the log.
    EXPECT_TRUE(h.logs().messages(LogType::Exception).empty());
}

}  // namespace
