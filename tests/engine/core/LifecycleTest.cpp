/*
 * Pins down when component callbacks run, and in what order, as objects are created, switched on
 * and off, destroyed or simply stepped through frames. Recorder and FrameOrderProbe append to one
 * shared journal. The fixture empties it before each test, and tests often empty it again after
 * their setup, so that a comparison shows only the calls made since. Frames last 1/60 s and fixed
 * steps 0.02 s, which decides the frames that contain a FixedUpdate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
// Lives outside the components so that entries written by OnDestroy can be read after their writer
// is gone.
std::vector<std::string> journal;

// Writes every callback it receives into the journal, prefixed with its tag.
class Recorder : public Component {
public:
    // Can be changed only once AddComponent has returned, so on an active object Awake and
    // OnEnable are already recorded under the default.
    std::string tag = "r";
    void Awake() override { journal.push_back(tag + ":Awake"); }
    void OnEnable() override { journal.push_back(tag + ":OnEnable"); }
    void Start() override { journal.push_back(tag + ":Start"); }
    void Update() override { journal.push_back(tag + ":Update"); }
    void FixedUpdate() override { journal.push_back(tag + ":FixedUpdate"); }
    void LateUpdate() override { journal.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { journal.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ":OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    engine::testing::Harness h;
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunOnCreationStartBeforeFirstUpdate) {
    auto& go = GameObject::Create("a");
    // Both callbacks run inside this call, before any frame is stepped.
    go.AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    journal.clear();
    h.step();
    // 1/60 s is less than a fixed step, so no FixedUpdate in the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    auto& go = GameObject::Create("a");
    // Has to come before AddComponent, which would otherwise run Awake at once.
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    h.step();
    EXPECT_TRUE(journal.empty());
    go.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    EXPECT_TRUE(r.isActiveAndEnabled());
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivationDoesNotAwakeAgain) {
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>();
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // Only the inherited state has changed. The child's own switch is still on, which is why
    // reactivating the parent enables it again.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"r:OnDisable"}));
    journal.clear();
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentStillAwakesButGetsNoUpdates) {
    auto& go = GameObject::Create("a");
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>();
    // Switched off before the object is first activated: Awake depends on the object alone, while
    // OnEnable also needs the component's own switch.
    r.enabled(false);
    go.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake"}));
    h.step();
    EXPECT_EQ(journal.size(), 1u);
    // The step taken while disabled did not use up Start, which runs in the first enabled frame. A
    // fixed step is due in this second frame (2/60 s against 0.02 s), yet no FixedUpdate is
    // recorded, because a component that has not started gets none.
    r.enabled(true);
    h.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update",
                                                 "r:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameWithOnDisableThenOnDestroy) {
    auto& go = GameObject::Create("a");
    auto& r = go.AddComponent<Recorder>();
    Ref<Recorder> ref(&r);
    h.step();
    journal.clear();
    // The object still takes part in the whole next frame, so its FixedUpdate, Update and
    // LateUpdate come before OnDisable.
    Destroy(&go);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    h.step();
    EXPECT_FALSE(ref);
    // Second frame: 2/60 s have passed, one fixed step (0.02 s) is due.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:FixedUpdate", "r:Update", "r:LateUpdate",
                                                 "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    auto& go = GameObject::Create("a");
    Ref<GameObject> ref(&go);
    Destroy(&go, 0.5f);
    // 0.45 s falls short of the 0.5 s delay, and the 0.06 s that follow bring the total to 0.51 s.
    h.runFor(0.45f);
    EXPECT_TRUE(ref);
    h.runFor(0.06f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateRemovesChildrenToo) {
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>().tag = "child";
    Ref<GameObject> childRef(&child);
    journal.clear();
    // Unlike Destroy, this runs the callbacks inside the call, with no frame stepped.
    DestroyImmediate(&parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:OnDisable", "child:OnDestroy"}));
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatAwoke) {
    auto& go = GameObject::Create("a");
    go.SetActive(false);
    go.AddComponent<Recorder>();
    // The component never awoke, so it gets neither OnDisable nor OnDestroy.
    DestroyImmediate(&go);
    EXPECT_TRUE(journal.empty());
}

// Records the order of the frame's steps through callbacks and routine waits.
class FrameOrderProbe : public Component {
public:
    void Start() override {
        StartCoroutine(NextFrameLoop());
        StartCoroutine(EndOfFrameLoop());
        Invoke([] { journal.push_back("Invoke"); }, 0);
    }
    void Update() override { journal.push_back("Update"); }
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    // Both loops begin their first wait in Start. This one first writes in the second frame, while
    // EndOfFrameLoop already writes at the end of the first.
    Routine NextFrameLoop() {
        for (;;) {
            co_await NextFrame{};
            journal.push_back("NextFrame");
        }
    }
    Routine EndOfFrameLoop() {
        for (;;) {
            co_await EndOfFrame{};
            journal.push_back("EndOfFrame");
        }
    }
};

TEST_F(LifecycleTest, FrameOrderFixedUpdateUpdateRoutinesTimersLateUpdateEndOfFrame) {
    GameObject::Create("probe").AddComponent<FrameOrderProbe>();
    h.step();  // Start runs here and the routines begin; the 0 s timer fires after Update
    EXPECT_EQ(journal, (std::vector<std::string>{"Update", "Invoke", "LateUpdate", "EndOfFrame"}));
    journal.clear();
    h.step();  // 2/60 s in all: one fixed step of 0.02 s is due
    h.step();  // 3/60 s: the second one
    // Invoke is absent because its timer fired once, in the first frame. One fixed step fits into
    // 2/60 s and two into 3/60 s, so each of these frames runs exactly one.
    std::vector<std::string> frame{"FixedUpdate", "Update", "NextFrame", "LateUpdate",
                                   "EndOfFrame"};
    std::vector<std::string> expected = frame;
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(journal, expected);
}
}  // namespace
