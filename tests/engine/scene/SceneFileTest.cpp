/*
 * Reads scene and prefab files made of plain objects and checks the component fields, the
 * references and the error messages that follow. A test writes JSON with the fixture's write(),
 * then takes one of four routes: load by name through a registered folder, loadInto on a scratch
 * scene, Resources::Load for a prefab, or lint over the whole content folder. The routes differ on
 * failure: loadInto throws SceneFileError, loading by name logs the error, and lint returns a list
 * of problems.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Module.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace scenetest;

namespace {

// A's Probe gets a value for nearly all the fields that Probe registers, and the checks then read
// them back one by one. The folder must be registered before loadScene, since that is what makes
// the name "Main" known.
TEST_F(SceneFileTest, ReadsEveryFieldKindAndWakesAfterReferencesResolve) {
    write("resources/notes.txt", "hello");
    write("resources/prefabs/Star.json",
          R"({"name": "Star", "components": [{"type": "Probe", "count": 7}]})");
    write("scenes/Main.json", R"({"objects": [
      {"name": "A", "transform": {"position": [1, 2, 0], "rotation": 90, "scale": [2, 2, 1]},
       "components": [{"type": "Probe", "count": 3, "speed": 1.5, "flag": true, "title": "x\"y",
          "tint": [1, 0, 0, 0.5], "offset": {"x": 4, "y": 5}, "mood": "Angry", "numbers": [1, 2],
          "spots": [{"label": "s", "where": [3, 4]}],
          "target": {"ref": "B/C"}, "peer": {"ref": "B/C", "component": "Probe"},
          "text": {"asset": "notes"}, "prefab": {"prefab": "prefabs/Star"}}]},
      {"name": "B", "active": false, "children": [{"name": "C", "components": [{"type": "Probe"}]}]}
    ]})");
    SceneFile::registerFolder(h.contentDir() + "/scenes");
    h.loadScene("Main");
    ASSERT_EQ(SceneManager::activeSceneName(), "Main");
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    Probe* p = a->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->title, "x\"y");
    EXPECT_EQ(p->tint, Color(1, 0, 0, 0.5f));
    // The file gives offset as an object with x and y; the missing z stays 0. Vectors elsewhere in
    // the file are arrays, so both spellings are covered.
    EXPECT_EQ(p->offset, Vector3(4, 5, 0));
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2}));
    ASSERT_EQ(p->spots.size(), 1u);
    EXPECT_EQ(p->spots[0].where, Vector2(3, 4));
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target->name, "C");
    EXPECT_EQ(p->peer.get(), p->target->GetComponent<Probe>());
    // Awake stored whether target was set, so this proves that references resolve before
    // components wake.
    EXPECT_TRUE(p->awokeWithTarget);
    ASSERT_TRUE(p->text);
    EXPECT_EQ(p->text->text, "hello");
    ASSERT_TRUE(p->prefab);
    EXPECT_EQ(p->prefab->root().GetComponent<Probe>()->count, 7);
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 0));
    // A single number for rotation is taken as degrees about the z axis.
    EXPECT_FLOAT_EQ(a->transform().localEulerAngles().z, 90);
    EXPECT_FALSE(GameObject::Find("B"));  // inactive objects are not found
}

// Gauge's data is private and reached through setters, so the loader has to resolve a reference
// first and then hand over the finished value.
TEST_F(SceneFileTest, AccessorPairsReceiveResolvedReferences) {
    write("scenes/Main.json", R"({"objects": [
      {"name": "G", "components": [{"type": "Gauge", "target": {"ref": "B"},
         "peers": [{"ref": "B", "component": "Probe"}, {"ref": "C"}],
         "anchor": {"name": "here", "at": {"ref": "C"}}, "level": 2}]},
      {"name": "B", "components": [{"type": "Probe", "count": 1}]},
      {"name": "C", "components": [{"type": "Probe", "count": 2}]}
    ]})");
    SceneFile::registerFolder(h.contentDir() + "/scenes");
    h.loadScene("Main");
    Gauge* g = GameObject::Find("G")->GetComponent<Gauge>();
    EXPECT_EQ(g->target().get(), GameObject::Find("B"));
    ASSERT_EQ(g->peers().size(), 2u);
    // The first entry names the component type and the second, {"ref": "C"}, does not. The list
    // holds Ref<Probe>, so the second still yields the Probe on C, whose count is 2.
    EXPECT_EQ(g->peers()[0]->count, 1);
    EXPECT_EQ(g->peers()[1]->count, 2);
    EXPECT_EQ(g->anchor().name, "here");
    EXPECT_EQ(g->anchor().at.get(), GameObject::Find("C"));
    EXPECT_FLOAT_EQ(g->level(), 2);
    EXPECT_TRUE(h.logs().messages(LogType::Error).empty());
}

// Setters may depend on one another, so the order written in the file has to survive parsing.
// Gauge notes the order of its setter calls, which is compared with the order used to build the
// text.
TEST_F(SceneFileTest, FieldsAreAppliedInFileOrder) {
    // None of the three orders is alphabetical, so a parser that sorts keys would fail them all.
    // The third matches the order in which the fixture registers these properties; the first two
    // would catch a loader that follows registration.
    const std::vector<std::vector<std::string>> orders = {
        {"level", "label", "anchor"}, {"label", "anchor", "level"}, {"anchor", "level", "label"}};
    const std::map<std::string, std::string> values = {
        {"level", "1"}, {"label", "\"x\""}, {"anchor", R"({"name": "n"})"}};
    for (const auto& order : orders) {
        std::string fields;
        for (const auto& name : order) {
            // The leading comma is needed because the fields follow "type". The first order gives:
            // , "level": 1, "label": "x", "anchor": {"name": "n"}
            fields += ", \"" + name + "\": " + values.at(name);
        }
        std::string file = write(
            "scenes/Order.json",
            R"({"objects": [{"name": "G", "components": [{"type": "Gauge")" + fields + "}]}]}");
        Scene scratch("scratch");
        SceneFile::loadInto(scratch, file);
        EXPECT_EQ(scratch.roots().at(0)->GetComponent<Gauge>()->applied(), order);
    }
}

// Here the message must begin with the file path and contain the expected text somewhere after it,
// so some cases leave out the object. The last body breaks off in the middle of a value and fails
// while the JSON is parsed, before there is an object to name.
TEST_F(SceneFileTest, BadFilesNameTheFileObjectAndField) {
    struct Case {
        const char* body;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "object 'A', component 'Nope': unknown component type 'Nope'"},
        {R"({"objects": [{"name": "A", "children": [{"name": "K", "components": [{"type": "Probe", "sped": 1}]}]}]})",
         "object 'A/K', component 'Probe', field 'sped': unknown field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "three"}]}]})",
         "field 'count': expected a whole number, found \"three\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": {"ref": "Z"}}]}]})",
         "field 'target': reference to missing object 'Z'"},
        {R"({"objects": [ {"name": )", "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string file = write("scenes/Bad.json", c.body);
        Scene scratch("scratch");
        try {
            SceneFile::loadInto(scratch, file);
            ADD_FAILURE() << "no error for " << c.body;
        } catch (const SceneFileError& e) {
            std::string message = e.what();
            EXPECT_EQ(message.rfind(file, 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

// Loading by name must not let the exception out: the scene still becomes the active one and a
// single error is logged. The closing frames have no expectation of their own; they pass if
// running goes on without a crash or an exception.
TEST_F(SceneFileTest, MalformedSceneLogsOneErrorAndTheRunGoesOn) {
    write("scenes/Broken.json",
          R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    SceneFile::registerFolder(h.contentDir() + "/scenes");
    h.loadScene("Broken");
    EXPECT_EQ(SceneManager::activeSceneName(), "Broken");
    EXPECT_EQ(h.logs().messages(LogType::Error).size(), 1u);
    h.runFrames(3);
}

// Pair refers to its child both as an object and as a component. After Instantiate both references
// must lead to the copy's Kid, and be in place before the copy's Awake.
TEST_F(SceneFileTest, InstantiatedPrefabCopiesFieldsAndRemapsInnerReferences) {
    write("resources/prefabs/Pair.json", R"({"name": "Pair", "components": [
        {"type": "Probe", "count": 2, "target": {"ref": "Kid"}, "peer": {"ref": "Kid", "component": "Probe"}}],
      "children": [{"name": "Kid", "components": [{"type": "Probe", "count": 9}]}]})");
    auto prefab = Resources::Load<Prefab>("prefabs/Pair");
    ASSERT_TRUE(prefab);
    GameObject& copy = Instantiate(prefab->root());
    Probe* p = copy.GetComponent<Probe>();
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target.get(), copy.findChild("Kid"));
    EXPECT_EQ(p->peer.get(), copy.findChild("Kid")->GetComponent<Probe>());
    // Without remapping, target would still be the prefab's Kid, which has the same name and the
    // same count of 9.
    EXPECT_NE(p->target.get(), prefab->root().findChild("Kid"));
    EXPECT_EQ(p->peer->count, 9);
    EXPECT_TRUE(p->awokeWithTarget);
}

// Of the three files one is faulty. config.json lies in resources but outside prefabs and holds
// other data, and it must not be reported as a bad prefab.
TEST_F(SceneFileTest, LintReportsBrokenReferences) {
    write("scenes/Ok.json", R"({"objects": [{"name": "A"}]})");
    write("resources/prefabs/Bad.json",
          R"({"name": "P", "components": [{"type": "Probe", "target": {"ref": "Gone"}}]})");
    write("resources/config.json", R"({"just": "data"})");
    auto problems = SceneFile::lint(h.contentDir());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("reference to missing object 'Gone'"), std::string::npos);
}

}  // namespace
