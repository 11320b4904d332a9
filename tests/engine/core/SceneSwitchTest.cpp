/*
 * Drives scene switches through a test harness and checks what objects, handles and listeners go
 * through on the way. The fixture registers two scenes whose objects carry a component that
 * appends its callbacks to a shared list, so a whole switch can be compared as a sequence of
 * strings. h.loadScene returns with the new scene active, while direct SceneManager calls only
 * take effect as h.step advances frames. Further tests cover reference remapping in copies,
 * transform arithmetic and events whose owner is destroyed during dispatch.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectCount.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
// Kept outside the fixture because components created inside scene builders have no link to it. It
// outlives a single test, so SetUp has to clear it.
std::vector<std::string> events;

class Tracker : public Component {
  public:
    void Awake() override { events.push_back(name() + ":Awake"); }
    void OnDestroy() override { events.push_back(name() + ":OnDestroy"); }
};

class SceneSwitchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        events.clear();
        for (std::string scene : {"One", "Two"}) {
            // The scene name is captured by value: the builder runs when the scene is loaded, long
            // after this loop variable is gone.
            h.registerScene(scene, [scene](Scene&) {
                GameObject::Create(scene + "Root").AddComponent<Tracker>();
                GameObject::Create(scene + "Other").AddComponent<Tracker>();
            });
        }
    }
    engine::testing::Harness h;
};

TEST_F(SceneSwitchTest, SwitchAtEndOfFrameDestroysOldObjectsAndWakesNewOnesInOrder) {
    h.loadScene("One");
    EXPECT_EQ(events, (std::vector<std::string>{"OneRoot:Awake", "OneOther:Awake"}));
    events.clear();
    // This only requests the switch. One stays active until the next step, which destroys the old
    // objects in creation order before the first object of Two wakes.
    SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::activeSceneName(), "One");
    h.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Two");
    EXPECT_EQ(events, (std::vector<std::string>{"OneRoot:OnDestroy", "OneOther:OnDestroy",
                                                "TwoRoot:Awake", "TwoOther:Awake"}));
}

TEST_F(SceneSwitchTest, ObjectsKeptAcrossLoadsSurvive) {
    h.loadScene("One");
    GameObject* kept = GameObject::Find("OneRoot");
    DontDestroyOnLoad(*kept);
    // Unlike the raw pointer, the handle turns false once its object is destroyed, so it can tell
    // survival from a stale address.
    Ref<GameObject> ref(kept);
    h.loadScene("Two");
    EXPECT_TRUE(ref);
    EXPECT_EQ(GameObject::Find("OneRoot"), kept);
    EXPECT_EQ(GameObject::Find("OneOther"), nullptr);
}

// Every object of a scene goes with it: switching back and forth leaves as many objects alive
// as the first visit did, and an object kept across loads stays counted once.
TEST_F(SceneSwitchTest, SwitchingBackAndForthLeavesNoObjectBehind) {
    h.loadScene("One");
    DontDestroyOnLoad(*GameObject::Find("OneRoot"));
    h.loadScene("Two");
    // The baseline is taken with Two active and the kept OneRoot alive. Both visits compared must
    // end in Two, or the counts would cover different scenes.
    long afterFirstVisit = LiveObjectCount();
    EXPECT_GT(afterFirstVisit, 0);
    // Reloading One builds a second OneRoot, which is not kept and has to go again. A leak of a
    // single object per round would put the final count 20 too high.
    for (int round = 0; round < 20; ++round) {
        h.loadScene("One");
        h.loadScene("Two");
    }
    EXPECT_EQ(LiveObjectCount(), afterFirstVisit);
}

TEST_F(SceneSwitchTest, AsyncLoadReportsDoneOnALaterFrame) {
    h.loadScene("One");
    // The load needs two steps: after the first the operation is still pending and One is active,
    // after the second it is done, its listener has run once and Two is active.
    auto op = SceneManager::LoadSceneAsync("Two");
    ASSERT_TRUE(op);
    int completions = 0;
    op->completed.add([&](AsyncOperation&) { ++completions; });
    h.step();
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "One");
    h.step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Two");
}

TEST_F(SceneSwitchTest, UnknownSceneIsAnErrorAndChangesNothing) {
    h.loadScene("One");
    SceneManager::LoadScene("Nowhere");
    // An unregistered name gives a null operation, so a caller has to test the result before
    // adding listeners. Together with the plain call above, this makes the two identical errors
    // counted below.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    h.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "One");
    EXPECT_EQ(h.logs().count(LogType::Error,
                             "Scene 'Nowhere' couldn't be loaded because it is not registered"),
              2);
}

// Holds one reference meant to point into the copied hierarchy and one meant to point out of it.
class Holder : public Component {
  public:
    Ref<GameObject> inner;
    Ref<GameObject> outer;
};

TEST_F(SceneSwitchTest, InstantiateRemapsReferencesInsideTheCopyOnly) {
    auto& root = GameObject::Create("root");
    auto& child = GameObject::Create("child", &root.transform());
    auto& outside = GameObject::Create("outside");
    auto& holder = root.AddComponent<Holder>();
    holder.inner = Ref<GameObject>(&child);
    holder.outer = Ref<GameObject>(&outside);
    // The copy's inner handle must lead to the copy's own child, while outer keeps pointing at the
    // original outside object, which was not copied. With no parent, the given position is also
    // the world position.
    GameObject& copy = Instantiate(root, nullptr, {5, 0, 0});
    auto* copied = copy.GetComponent<Holder>();
    EXPECT_EQ(copied->inner.get(), copy.findChild("child"));
    EXPECT_EQ(copied->outer.get(), &outside);
    EXPECT_EQ(copy.transform().position(), Vector3(5, 0, 0));
}

TEST_F(SceneSwitchTest, WorldPositionThroughRotatedAndScaledParent) {
    auto& parent = GameObject::Create("p");
    parent.transform().localPosition({1, 0, 0});
    parent.transform().localEulerAngles({0, 0, 90});
    parent.transform().localScale({2, 2, 1});
    auto& child = GameObject::Create("c", &parent.transform());
    child.transform().localPosition({1, 0, 0});
    // Scale, rotation and translation of the parent apply in that order: (1,0,0) is scaled to
    // (2,0,0), turned 90 degrees about z to (0,2,0), then moved to (1,2,0).
    Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // Setting a world position runs the same steps backwards: the origin minus (1,0,0) is
    // (-1,0,0), turned back by 90 degrees it is (0,1,0), and divided by the scale of 2 it is
    // (0,0.5,0).
    child.transform().position({0, 0, 0});
    EXPECT_NEAR(child.transform().localPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.transform().localPosition().y, 0.5f, 1e-5);
    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 0, 1e-5);
}

}  // namespace

namespace {
// Fetches a helper object on its way out, as singletons do.
class CreatesOnDestroy : public Component {
  public:
    void OnDestroy() override { GameObject::Create("made while leaving"); }
};

TEST_F(SceneSwitchTest, ObjectsCreatedWhileASceneIsLeavingGoWithIt) {
    h.registerScene("Leaving",
                    [](Scene&) { GameObject::Create("x").AddComponent<CreatesOnDestroy>(); });
    h.loadScene("Leaving");
    // Destroying x creates a new object while its scene is being taken down. That newcomer must be
    // removed too, or it would turn up in One.
    h.loadScene("One");
    EXPECT_EQ(SceneManager::activeSceneName(), "One");
    EXPECT_EQ(GameObject::Find("made while leaving"), nullptr);
}

class OwnsEvent : public Component {
  public:
    // The event is a member of the component, so destroying the object also destroys the listener
    // list that may be in the middle of a dispatch.
    Event<> fired;
};

TEST_F(SceneSwitchTest, ListenerThatDestroysTheEventsOwnerEndsTheDispatch) {
    auto& owner = GameObject::Create("owner").AddComponent<OwnsEvent>();
    int later = 0;
    owner.fired.add([&] { DestroyImmediate(&owner.gameObject()); });
    owner.fired.add([&] { ++later; });
    // The first listener destroys the event being invoked, so the second must not run. Afterwards
    // owner refers to a destroyed component, which is why the checks use only a local counter and
    // a lookup by name.
    owner.fired.invoke();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(GameObject::Find("owner"), nullptr);
}
}  // namespace

namespace {
// A component singleton: made on first use in whatever scene is active.
class Registry : public Component {
  public:
    static Registry& instance() {
        // The handle turns false when the object goes with its scene, so the next call makes a
        // fresh one instead of returning a dead one.
        if (!current) {
            current = Ref<Registry>(&GameObject::Create("Registry").AddComponent<Registry>());
        }
        return *current;
    }
    static inline Ref<Registry> current;
};

TEST_F(SceneSwitchTest, ASceneIsActiveDuringEveryCallbackOfASwitch) {
    h.loadScene("One");
    std::vector<std::string> seen;
    // ASSERT_NE returns from the enclosing function, which therefore must return void. Here it
    // leaves only the lambda, not the test.
    auto note = [&](const std::string& when) {
        Scene* active = SceneManager::activeScene();
        ASSERT_NE(active, nullptr) << when;
        seen.push_back(when + " in " + active->name());
        // Asking for the singleton in the callbacks forces it to be created during the switch, in
        // whatever scene is active at that moment.
        Registry::instance();
    };
    SceneManager::sceneLoading().add([&](const std::string&) { note("loading"); });
    SceneManager::sceneUnloaded().add([&](const std::string&) { note("unloaded"); });
    SceneManager::sceneLoaded().add([&](const std::string&) { note("loaded"); });
    // Starts without an instance, so that the first one is made by the loading callback, while One
    // is still active.
    Registry::current = nullptr;
    h.loadScene("Two");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"loading in One", "unloaded in Two", "loaded in Two"}));
    // Made while One was leaving, it went with One; made again in Two, it lives there and runs.
    ASSERT_TRUE(Registry::current);
    EXPECT_EQ(Registry::current->gameObject().scene(), SceneManager::activeScene());
    EXPECT_TRUE(Registry::current->isActiveAndEnabled());
    Registry::current = nullptr;
}

TEST_F(SceneSwitchTest, OvertakenAsynchronousLoadStillWakesItsWaiters) {
    h.loadScene("One");
    // Both passes start and end in One, so the second begins under the same conditions as the
    // first.
    for (bool secondIsAsync : {true, false}) {
        SCOPED_TRACE(secondIsAsync ? "overtaken by an asynchronous load" : "by a plain load");
        auto first = SceneManager::LoadSceneAsync("Two");
        std::shared_ptr<AsyncOperation> second;
        if (secondIsAsync) {
            second = SceneManager::LoadSceneAsync("One");
        } else {
            SceneManager::LoadScene("One");
        }
        int firstDone = 0;
        // An overtaken load still completes, exactly once, so code waiting on it can go on.
        // superseded() is how that code learns that Two did not become the active scene.
        first->completed.add([&](AsyncOperation& op) {
            ++firstDone;
            EXPECT_EQ(SceneManager::activeSceneName(), "One");
            EXPECT_TRUE(op.superseded());
        });
        EXPECT_TRUE(h.runUntil([&] { return first->isDone(); }, 1));
        EXPECT_EQ(firstDone, 1);
        EXPECT_EQ(SceneManager::activeSceneName(), "One");
        if (second) {
            EXPECT_TRUE(second->isDone());
            EXPECT_FALSE(second->superseded());
        }
    }
}

// Fetches a new root object while the scene leaves, and destroys another root.
class DestroysAnotherRoot : public Component {
  public:
    void OnDestroy() override {
        // Finds the root of that name in the Busy scene, which is still waiting for its own turn
        // to be destroyed.
        if (GameObject* other = GameObject::Find("OneOther")) {
            DestroyImmediate(other);
        }
        GameObject::Create("late").AddComponent<Tracker>();
    }
};

TEST_F(SceneSwitchTest, EveryRootOfALeavingSceneGetsItsCallbacksWhateverOthersDo) {
    h.registerScene("Busy", [](Scene&) {
        GameObject::Create("first").AddComponent<DestroysAnotherRoot>();
        GameObject::Create("OneOther").AddComponent<Tracker>();
        GameObject::Create("third").AddComponent<Tracker>();
    });
    h.loadScene("Busy");
    events.clear();
    h.loadScene("One");
    // Leaving Busy, the first root destroys OneOther and creates late, which wakes at once.
    // OneOther is not destroyed a second time, third follows, and late goes last, having been
    // added last. The final OneOther:Awake comes from the new object in One.
    EXPECT_EQ(events,
              (std::vector<std::string>{"OneOther:OnDestroy", "late:Awake", "third:OnDestroy",
                                        "late:OnDestroy", "OneRoot:Awake", "OneOther:Awake"}));
}
}  // namespace

namespace {
// Copying it throws, as a component holding an uncopyable resource might.
class FailsToCopy : public Component {
  public:
    // Declaring the copy constructor suppresses the implicit default one, which AddComponent
    // needs.
    FailsToCopy() = default;
    FailsToCopy(const FailsToCopy& other) : Component(other) {
        throw std::runtime_error("cannot copy");
    }
};

TEST_F(SceneSwitchTest, FailedCopyLeavesLaterCopiesRemappingCorrectly) {
    auto& broken = GameObject::Create("broken");
    broken.AddComponent<FailsToCopy>();
    // Both forms are interrupted by the exception halfway through a copy. Remapping state left
    // behind by either would corrupt the handle copies and the Instantiate call below.
    EXPECT_THROW(Instantiate(broken, nullptr, {1, 0, 0}), std::runtime_error);
    EXPECT_THROW(Instantiate(broken), std::runtime_error);

    // Handles copied from now on belong to no copy in progress.
    auto& outside = GameObject::Create("outside");
    Ref<GameObject> handle(&outside);
    Ref<GameObject> copied = handle;
    EXPECT_EQ(copied.get(), &outside);

    auto& root = GameObject::Create("root");
    auto& child = GameObject::Create("child", &root.transform());
    auto& holder = root.AddComponent<Holder>();
    holder.inner = Ref<GameObject>(&child);
    holder.outer = handle;
    GameObject& copy = Instantiate(root, nullptr, {2, 0, 0});
    EXPECT_EQ(copy.GetComponent<Holder>()->inner.get(), copy.findChild("child"));
    EXPECT_EQ(copy.GetComponent<Holder>()->outer.get(), &outside);
    // The original must still point at its own child: remapping may touch only the copy.
    EXPECT_EQ(holder.inner.get(), &child);
}
}  // namespace
