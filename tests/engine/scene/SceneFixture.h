/*
 * Supplies what the scene tests share: two component types with fields of many kinds, the
 * registration that lets JSON name them, and helpers to write files and find objects. Probe has
 * public fields that the registry writes directly, whereas Gauge is filled through setters that
 * log their calls. SceneFileTest registers the types in SetUp, after which a test writes files
 * with write(), loads them and looks up the result with objectAt. A field added to a component
 * stays unknown to scene files until SetUp registers it as well.
 */
#pragma once

// Components and records that scene-file tests read, and a fixture that writes content files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Module.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"

namespace scenetest {

using namespace engine;

// Files write a mood by name, so a new value also needs a pair in SetUp's enumeration list.
enum class Mood { Calm, Angry };

struct Spot {
    std::string label;
    Vector2 where;
};

// A record that holds a reference.
struct Anchor {
    std::string name;
    Ref<GameObject> at;
};

// A component with one field of each kind a scene file can hold.
class Probe : public Component {
  public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string title;
    Color tint;
    Vector3 offset;
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    std::vector<Spot> spots;
    Ref<GameObject> target;
    Ref<Probe> peer;
    std::vector<Ref<GameObject>> targets;
    Anchor anchor;
    std::shared_ptr<TextAsset> text;
    std::shared_ptr<Prefab> prefab;
    // Not registered as a field, so a file cannot set it; it changes only in Awake.
    bool awokeWithTarget = false;
    // Takes a snapshot, so a target that is assigned later leaves the flag false. Tests use this
    // to check that references are resolved before waking.
    void Awake() override { awokeWithTarget = static_cast<bool>(target); }
};

// A component whose fields are all accessor pairs: the values reach it only through setters,
// and it remembers the order in which they arrived.
class Gauge : public Component {
  public:
    // This setter and the ones below append their name to applied_ after storing the value. A
    // field set twice would therefore appear twice in the log.
    void target(const Ref<GameObject>& v) {
        target_ = v;
        applied_.push_back("target");
    }
    void peers(const std::vector<Ref<Probe>>& v) {
        peers_ = v;
        applied_.push_back("peers");
    }
    void anchor(const Anchor& v) {
        anchor_ = v;
        applied_.push_back("anchor");
    }
    void level(const float& v) {
        level_ = v;
        applied_.push_back("level");
    }
    void label(const std::string& v) {
        label_ = v;
        applied_.push_back("label");
    }
    const Ref<GameObject>& target() const { return target_; }
    const std::vector<Ref<Probe>>& peers() const { return peers_; }
    const Anchor& anchor() const { return anchor_; }
    float level() const { return level_; }
    const std::string& label() const { return label_; }
    const std::vector<std::string>& applied() const { return applied_; }

  private:
    Ref<GameObject> target_;
    std::vector<Ref<Probe>> peers_;
    Anchor anchor_;
    float level_ = 0;
    std::string label_;
    std::vector<std::string> applied_;
};

class SceneFileTest : public ::testing::Test {
  protected:
    // GoogleTest runs this before every test, so the same names are registered repeatedly within
    // one process. A derived fixture that overrides it has to call it before loading files.
    void SetUp() override {
        scene::registerModule();
        ComponentRegistry::enumeration<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        ComponentRegistry::record<Spot>("Spot")
            .field("label", &Spot::label)
            .field("where", &Spot::where);
        // The strings are the keys used in JSON and in error messages; tests compare both, so
        // renaming one means changing the test texts too.
        ComponentRegistry::add<Probe>("Probe")
            .field("count", &Probe::count)
            .field("speed", &Probe::speed)
            .field("flag", &Probe::flag)
            .field("title", &Probe::title)
            .field("tint", &Probe::tint)
            .field("offset", &Probe::offset)
            .field("mood", &Probe::mood)
            .field("numbers", &Probe::numbers)
            .field("spots", &Probe::spots)
            .field("target", &Probe::target)
            .field("peer", &Probe::peer)
            .field("text", &Probe::text)
            .field("prefab", &Probe::prefab)
            .field("targets", &Probe::targets)
            .field("anchor", &Probe::anchor);
        // Registered after Probe, which already uses Anchor as a field type, while Spot comes
        // before it. No file is read until SetUp has ended, so by then both records are known.
        ComponentRegistry::record<Anchor>("Anchor")
            .field("name", &Anchor::name)
            .field("at", &Anchor::at);
        // Lambdas are used because a name such as Gauge::target stands for a setter and a getter;
        // the call with an argument picks the setter.
        ComponentRegistry::add<Gauge>("Gauge")
            .property<Ref<GameObject>>("target",
                                       [](Gauge& g, const Ref<GameObject>& v) { g.target(v); })
            .property<std::vector<Ref<Probe>>>(
                "peers", [](Gauge& g, const std::vector<Ref<Probe>>& v) { g.peers(v); })
            .property<Anchor>("anchor", [](Gauge& g, const Anchor& v) { g.anchor(v); })
            .property<float>("level", [](Gauge& g, const float& v) { g.level(v); })
            .property<std::string>("label", [](Gauge& g, const std::string& v) { g.label(v); });
    }
    // Creates missing folders and replaces an existing file. The stream is a temporary that closes
    // at the end of its statement, so the text is on disk before the path is returned. The path
    // passed in must be relative, since joining an absolute one would discard the content folder.
    std::string write(const std::string& relative, const std::string& text) {
        auto path = std::filesystem::path(h.contentDir()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }
    engine::testing::Harness h;
};

// The object at a path of a scene's roots, active or not.
inline GameObject* objectAt(const Scene& scene, const std::string& path) {
    // For "cap1game1/Label" the slash is at 9: the first nine characters select the root and
    // "Label" goes to findChild. Without a slash, substr takes the whole text and the root itself
    // is returned.
    size_t slash = path.find('/');
    for (const auto& root : scene.roots()) {
        // The first root with a matching name decides the result; a later root of the same name is
        // not tried, even if the rest of the path is missing under the first.
        if (root->name == path.substr(0, slash)) {
            return slash == std::string::npos ? root.get()
                                              : root->findChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

}  // namespace scenetest
