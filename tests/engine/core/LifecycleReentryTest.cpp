/*
 * Pairs each listed way of reaching a lifecycle callback with each disruptive action and checks
 * the state the engine is left in. Actor performs the action once, from the callback its test
 * parameter names, while the fixture builds the scenes and starts the walk that reaches that
 * callback. The test then compares every component's running state with that of its object, and
 * the engine's own count with the total found. Last, it steps one more frame to see that whatever
 * is left still updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

// Callbacks that destroy, switch off or switch on objects, or load a scene, while the engine
// walks a tree or a scene. Every walk must skip what went away and leave every component in
// the state its object's state asks for.
namespace {

enum class Callback {
    Awake,
    OnEnable,
    Start,
    Update,
    FixedUpdate,
    LateUpdate,
    // Not an override like the others: Start launches a routine, which acts after its first wait.
    RoutineStep,
    OnDisable,
    OnDestroy
};
// How the walk that runs the callback is started.
enum class Trigger { SceneLoad, Activation, Frames, Deactivation, DestroyImmediate, SceneSwitch };
enum class Action {
    DestroySelf,
    DestroyParent,
    DeactivateSelf,
    ActivateSibling,
    ActivateParent,
    LoadScene
};

// One way of reaching a callback. Some callbacks are listed with two triggers because different
// walks run them, such as OnDestroy from destroying the parent and from switching scenes. The name
// becomes part of a test name, so it must be unique and hold only letters, digits and underscores.
struct When {
    Callback callback;
    Trigger trigger;
    const char* name;
};

std::string actionName(Action a) {
    switch (a) {
        case Action::DestroySelf:
            return "DestroySelf";
        case Action::DestroyParent:
            return "DestroyParent";
        case Action::DeactivateSelf:
            return "DeactivateSelf";
        case Action::ActivateSibling:
            return "ActivateSibling";
        case Action::ActivateParent:
            return "ActivateParent";
        case Action::LoadScene:
            return "LoadScene";
    }
    // Only a value outside the enum gets here, as the switch has no default.
    return {};
}

// Kept outside Actor so that the count can still be read after the Actor has been destroyed. SetUp
// puts it back to zero for each case.
int fired = 0;

// Does its action once, from one callback.
class Actor : public Component {
  public:
    Callback when = Callback::Awake;
    Action action = Action::DestroySelf;

    // Acts only in the chosen callback and only the first time. The count goes up before the
    // action because an action can run callbacks from inside itself, and a nested call must find
    // fired already at 1. The parent is fetched while this object still exists, and no member is
    // read after the switch, since the action may have destroyed this component.
    void act(Callback now) {
        if (now != when || fired > 0) {
            return;
        }
        ++fired;
        GameObject* parent = gameObject().parent();
        switch (action) {
            case Action::DestroySelf:
                DestroyImmediate(&gameObject());
                break;
            case Action::DestroyParent:
                DestroyImmediate(parent);
                break;
            case Action::DeactivateSelf:
                gameObject().SetActive(false);
                break;
            case Action::ActivateSibling:
                parent->findChild("Sibling")->SetActive(true);
                break;
            case Action::ActivateParent:
                parent->SetActive(true);
                break;
            case Action::LoadScene:
                SceneManager::LoadScene("Elsewhere");
                break;
        }
    }
    void Awake() override { act(Callback::Awake); }
    void OnEnable() override { act(Callback::OnEnable); }
    void Start() override {
        if (when == Callback::RoutineStep) {
            StartCoroutine(Steps());
        } else {
            act(Callback::Start);  // may destroy this component: nothing of it is read after
        }
    }
    void Update() override { act(Callback::Update); }
    void FixedUpdate() override { act(Callback::FixedUpdate); }
    void LateUpdate() override { act(Callback::LateUpdate); }
    void OnDisable() override { act(Callback::OnDisable); }
    void OnDestroy() override { act(Callback::OnDestroy); }
    // StartCoroutine runs a routine up to its first wait at once, so waiting first moves the
    // action out of Start and into the engine's own resuming of routines in a later frame. If the
    // object survives, the loop goes on but fired keeps it from acting again.
    Routine Steps() {
        for (;;) {
            co_await NextFrame{};
            act(Callback::RoutineStep);
        }
    }
};

// Gives each object a component whose running state can be checked. The bystander's count also
// shows whether frames still reach it.
class Witness : public Component {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

// The object's half of the condition: alive, active together with all its parents, and not on its
// way out. The caller adds the component's own switch.
bool shouldRun(const GameObject& go) {
    return go.isLive() && go.activeInHierarchy() && !go.isDestroying();
}

// Every component of the loaded scenes runs exactly when its object and its own switch say so,
// and the engine's list of running components holds exactly those.
void expectConsistent(const Scene& scene, size_t& running) {
    // Depth-first walk with its own stack. The total in running is added to and not reset, so one
    // counter can span several scenes.
    std::vector<const GameObject*> stack;
    for (const auto& root : scene.roots()) {
        stack.push_back(root.get());
    }
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        // Starts at 1, leaving the component at index 0 out of both the check and the total, so
        // the engine's count must leave it out as well.
        for (size_t i = 1; i < go->components().size(); ++i) {
            const Component& c = *go->components()[i];
            bool expected = c.enabled() && shouldRun(*go);
            EXPECT_EQ(c.isActiveAndEnabled(), expected) << go->path();
            running += c.isActiveAndEnabled() ? 1 : 0;
        }
        for (const auto& child : go->children()) {
            stack.push_back(child.get());
        }
    }
}

// The references turn false once their target is destroyed, which lets the test ask what is left
// without touching dead objects. Since h is declared first, they are destroyed before the harness.
class LifecycleReentry : public ::testing::TestWithParam<std::tuple<When, Action>> {
  protected:
    void SetUp() override {
        fired = 0;
        const auto& [when, action] = GetParam();
        // For Activation the whole tree starts switched off, so that Awake and OnEnable first run
        // when trigger() activates the parent.
        bool startInactive = when.trigger == Trigger::Activation;
        h.registerScene("Stage", [=, this](Scene&) {
            auto& parent = GameObject::Create("Parent");
            parent.AddComponent<Witness>();
            auto& self = GameObject::Create("Self", &parent.transform());
            auto& actor = self.AddComponent<Actor>();
            // Set after AddComponent, so the scene load has to hold Awake back until the builder
            // is done. With the default values, an Awake inside AddComponent would run DestroySelf
            // in every case.
            actor.when = when.callback;
            actor.action = action;
            self.AddComponent<Witness>();
            auto& sibling = GameObject::Create("Sibling", &parent.transform());
            sibling.AddComponent<Witness>();
            // Starts switched off so that ActivateSibling has something to change.
            sibling.SetActive(false);
            // Comes after Self among the children, so a walk still has an object to visit once the
            // Actor has acted.
            GameObject::Create("Later", &parent.transform()).AddComponent<Witness>();
            // A root of its own, outside the tree that the actions change, so only a change of
            // scene takes it away.
            bystander = Ref<Witness>(&GameObject::Create("Bystander").AddComponent<Witness>());
            if (startInactive) {
                parent.SetActive(false);
            }
            parentRef = Ref<GameObject>(&parent);
            selfRef = Ref<GameObject>(&self);
            siblingRef = Ref<GameObject>(&sibling);
        });
        h.registerScene("Elsewhere",
                        [](Scene&) { GameObject::Create("Marker").AddComponent<Witness>(); });
    }

    // Starts the walk for callbacks that loading and plain frames do not reach. SceneLoad and
    // Frames need nothing here, because loadScene and the first two frames have already run their
    // callbacks.
    void trigger(Trigger t) {
        switch (t) {
            case Trigger::SceneLoad:
            case Trigger::Frames:
                break;
            case Trigger::Activation:
                parentRef->SetActive(true);
                break;
            case Trigger::Deactivation:
                parentRef->SetActive(false);
                break;
            case Trigger::DestroyImmediate:
                DestroyImmediate(parentRef.get());
                break;
            case Trigger::SceneSwitch:
                h.loadScene("Elsewhere");
                break;
        }
    }

    engine::testing::Harness h;
    Ref<GameObject> parentRef, selfRef, siblingRef;
    Ref<Witness> bystander;
};

TEST_P(LifecycleReentry, WalkSkipsWhatTheCallbackChangedAndLeavesEveryComponentConsistent) {
    const auto& [when, action] = GetParam();
    h.loadScene("Stage");
    h.runFrames(2);  // Start, Update, FixedUpdate, LateUpdate and a routine step ran by now
    trigger(when.trigger);
    h.runFrames(3);
    // Shows that the callback was reached at all. Without this, a case whose callback never ran
    // could pass unnoticed.
    EXPECT_EQ(fired, 1);

    // Both scenes add to one total because liveComponentCount covers them together.
    size_t running = 0;
    expectConsistent(*SceneManager::activeScene(), running);
    expectConsistent(SceneManager::keptScene(), running);
    EXPECT_EQ(Engine::get().liveComponentCount(), running);

    // A destroyed object must be gone whatever the trigger was. The other results are checked only
    // on objects that still exist, as the trigger may have removed them: DeactivateSelf from
    // OnDestroy leaves selfRef empty.
    switch (action) {
        case Action::DestroySelf:
            EXPECT_FALSE(selfRef);
            break;
        case Action::DestroyParent:
            EXPECT_FALSE(parentRef);
            EXPECT_FALSE(selfRef);
            break;
        case Action::DeactivateSelf:
            if (selfRef) {
                EXPECT_FALSE(selfRef->activeSelf());
            }
            break;
        case Action::ActivateSibling:
            if (siblingRef) {
                EXPECT_TRUE(siblingRef->activeSelf());
            }
            break;
        // The action's nested call has the last word. When SetActive(false) on the parent runs
        // OnDisable and that calls SetActive(true), the parent must end up active.
        case Action::ActivateParent:
            if (parentRef) {
                EXPECT_TRUE(parentRef->activeInHierarchy());
            }
            break;
        case Action::LoadScene:
            EXPECT_EQ(SceneManager::activeSceneName(), "Elsewhere");
            break;
    }
    // The frame goes on for whatever is left.
    if (bystander) {
        int before = bystander->updates;
        h.step();
        EXPECT_EQ(bystander->updates, before + 1);
    } else {
        // The bystander goes only with its scene, so Elsewhere must have been loaded and its
        // Marker must exist.
        EXPECT_NE(GameObject::Find("Marker"), nullptr);
    }
    EXPECT_TRUE(h.logs().messages(LogType::Exception).empty());
}

// Thirteen ways to reach a callback times six actions make 78 cases. A new callback needs an entry
// here, a call to act() in Actor and a trigger that reaches it.
INSTANTIATE_TEST_SUITE_P(
    EveryCallbackAndAction, LifecycleReentry,
    ::testing::Combine(
        ::testing::Values(
            When{Callback::Awake, Trigger::SceneLoad, "AwakeOnSceneLoad"},
            When{Callback::Awake, Trigger::Activation, "AwakeOnActivation"},
            When{Callback::OnEnable, Trigger::SceneLoad, "OnEnableOnSceneLoad"},
            When{Callback::OnEnable, Trigger::Activation, "OnEnableOnActivation"},
            When{Callback::Start, Trigger::Frames, "Start"},
            When{Callback::Update, Trigger::Frames, "Update"},
            When{Callback::FixedUpdate, Trigger::Frames, "FixedUpdate"},
            When{Callback::LateUpdate, Trigger::Frames, "LateUpdate"},
            When{Callback::RoutineStep, Trigger::Frames, "RoutineStep"},
            When{Callback::OnDisable, Trigger::Deactivation, "OnDisableOnDeactivation"},
            When{Callback::OnDisable, Trigger::DestroyImmediate, "OnDisableOnDestroy"},
            When{Callback::OnDestroy, Trigger::DestroyImmediate, "OnDestroyOnDestroy"},
            When{Callback::OnDestroy, Trigger::SceneSwitch, "OnDestroyOnSceneSwitch"}),
        ::testing::Values(Action::DestroySelf, Action::DestroyParent, Action::DeactivateSelf,
                          Action::ActivateSibling, Action::ActivateParent, Action::LoadScene)),
    [](const auto& info) {
        // Builds names such as AwakeOnSceneLoad_DestroySelf.
        return std::string(std::get<0>(info.param).name) + "_" +
               actionName(std::get<1>(info.param));
    });

}  // namespace
