/*
 * Builds scenes out of prefab instances and checks the objects that result, and the texts reported
 * when an instance is broken. SetUp puts two prefabs, Button and Panel, into the harness's content
 * folder, and a test then adds its own JSON files beside them. Some tests register the scenes
 * folder and load a scene by name, which makes it the active scene that probe() searches. Others
 * read a file into a scratch Scene with SceneFile::loadInto, which reports bad input by throwing
 * SceneFileError. References are compared by pointer, because an instance and its prefab hold
 * parts with the same names and paths.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneFile.h"

using namespace engine;
using namespace scenetest;

namespace {

// A button prefab whose root refers to its own parts, and a panel prefab made of two button
// instances that it refers into.
class PrefabInstanceTest : public SceneFileTest {
  protected:
    // The base SetUp registers Probe and Gauge, the component types named in the JSON, so it has
    // to run before a test loads a file. Button holds references as a plain field, a component
    // reference, a list entry, a record member and a value passed through a setter. It names its
    // label both as "Label" and, starting from its own root, as "Button/Label"; both must still
    // lead to the right part once an instance has another name.
    void SetUp() override {
        SceneFileTest::SetUp();
        write("resources/prefabs/Button.json", R"({"name": "Button", "transform": {"scale": 2},
          "components": [{"type": "Probe", "title": "button", "target": {"ref": "Label"},
            "peer": {"ref": "Button/Label", "component": "Probe"}, "targets": [{"ref": "Icon"}],
            "anchor": {"name": "icon", "at": {"ref": "Icon"}}},
            {"type": "Gauge", "peers": [{"ref": "Label", "component": "Probe"}]}],
          "children": [
            {"name": "Label", "components": [{"type": "Probe", "title": "label"}]},
            {"name": "Icon", "active": false, "components": [{"type": "Probe", "count": 1}]}]})");
        // Paths into an instance use the name given to the instance, so the label is "Ok/Label"
        // and the prefab's name Button does not appear. Ok changes its label's title and Cancel
        // changes its position, which lets tests tell the two copies of Button apart.
        write("resources/prefabs/Panel.json", R"({"name": "Panel",
          "components": [{"type": "Gauge", "target": {"ref": "Ok/Label"},
            "peers": [{"ref": "Cancel", "component": "Probe"}]}],
          "children": [
            {"prefab": "prefabs/Button", "name": "Ok",
             "overrides": [{"path": "Label", "component": "Probe", "field": "title", "value": "ok"}]},
            {"prefab": "prefabs/Button", "name": "Cancel", "transform": {"position": [3, 0, 0]}}]})");
    }
    // Searches the active scene, so it is of use after h.loadScene and not after loadInto on a
    // scratch scene. It gives null when the path names no object; the tests dereference the result
    // directly, so their paths must exist.
    Probe* probe(const std::string& path) {
        GameObject* go = objectAt(*SceneManager::activeScene(), path);
        return go ? go->GetComponent<Probe>() : nullptr;
    }
};

// The scene holds one heavily changed instance, one nearly plain inactive one, and a Panel whose
// children are instances themselves. Loading them together also shows that changes to one copy of
// Button do not leak into another.
TEST_F(PrefabInstanceTest, InstancesTakeTheirOwnPlaceOverridesAndChildren) {
    // The title of cap1game1's label is overridden twice and the later entry must win, giving
    // "Game 1". Its target override names Other, which stands last in the file, so references have
    // to work forwards as well as backwards. The added Gauge and Badge refer to parts by their
    // scene path, starting with cap1game1.
    write("scenes/Menu.json", R"({"objects": [
      {"prefab": "prefabs/Button", "name": "cap1game1", "transform": {"position": [1, 2, 0]},
       "overrides": [
         {"path": "Label", "component": "Probe", "field": "title", "value": "first"},
         {"path": "Label", "component": "Probe", "field": "title", "value": "Game 1"},
         {"path": "Icon", "field": "active", "value": true},
         {"path": "Icon", "field": "transform", "value": {"position": [0, 1, 0]}},
         {"component": "Probe", "field": "target", "value": {"ref": "Other"}}],
       "components": [{"type": "Gauge", "label": "extra", "target": {"ref": "cap1game1/Icon"}}],
       "children": [{"name": "Badge", "components": [{"type": "Probe", "target": {"ref": "cap1game1/Label"}}]}]},
      {"prefab": "prefabs/Button", "name": "cap1game2", "active": false},
      {"prefab": "prefabs/Panel", "name": "Dialog",
       "overrides": [{"path": "Ok/Label", "component": "Probe", "field": "count", "value": 5}]},
      {"name": "Other", "components": [{"type": "Probe", "target": {"ref": "cap1game2/Icon"},
         "peer": {"ref": "Dialog/Cancel/Label", "component": "Probe"}}]}
    ]})");
    SceneFile::registerFolder(h.contentDir() + "/scenes");
    h.loadScene("Menu");
    // A failed load by name is logged and does not throw, so the error log has to be checked
    // before anything else. The streamed [0] is evaluated only when the assertion fails, which is
    // when the list has an entry.
    ASSERT_TRUE(h.logs().messages(LogType::Error).empty()) << h.logs().messages(LogType::Error)[0];

    GameObject* first = objectAt(*SceneManager::activeScene(), "cap1game1");
    ASSERT_NE(first, nullptr);
    // The instance's transform gives a position and no scale, and the two are merged field by
    // field: position (1, 2, 0) comes from the scene, while the prefab's "scale": 2 stays and
    // becomes (2, 2, 2).
    EXPECT_EQ(first->transform().localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(first->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(probe("cap1game1")->title, "button");
    EXPECT_EQ(probe("cap1game1/Label")->title, "Game 1");
    GameObject* icon = objectAt(*SceneManager::activeScene(), "cap1game1/Icon");
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(icon->transform().localPosition(), Vector3(0, 1, 0));
    // Components listed on an instance are added after those of the prefab, even when the type is
    // already there: index 0 is Button's own Gauge and index 1 the one labelled "extra".
    auto gauges = first->GetComponents<Gauge>();
    ASSERT_EQ(gauges.size(), 2u);
    EXPECT_EQ(gauges[1]->label(), "extra");
    EXPECT_EQ(gauges[1]->target().get(), icon);
    EXPECT_EQ(probe("cap1game1")->target.get(), GameObject::Find("Other"));
    // Awake records whether target was set at that moment, so this fails if references were filled
    // in after waking.
    EXPECT_TRUE(probe("cap1game1")->awokeWithTarget);
    EXPECT_EQ(probe("cap1game1/Badge")->target.get(), GameObject::Find("cap1game1/Label"));

    // The second copy keeps the prefab's values and points at its own parts.
    GameObject* second = objectAt(*SceneManager::activeScene(), "cap1game2");
    ASSERT_NE(second, nullptr);
    // GameObject::Find skips inactive objects, so this instance was looked up with objectAt, and
    // its parts are reached from it with findChild.
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(probe("cap1game2/Label")->title, "label");
    EXPECT_EQ(probe("cap1game2")->target.get(), second->findChild("Label"));
    // The prefab wrote this reference as "Button/Label". It resolves although the instance's root
    // is now called cap1game2.
    EXPECT_EQ(probe("cap1game2")->peer.get(), probe("cap1game2/Label"));
    ASSERT_EQ(probe("cap1game2")->targets.size(), 1u);
    EXPECT_EQ(probe("cap1game2")->targets[0].get(), second->findChild("Icon"));
    EXPECT_EQ(probe("cap1game2")->anchor.at.get(), second->findChild("Icon"));
    ASSERT_EQ(second->GetComponent<Gauge>()->peers().size(), 1u);
    EXPECT_EQ(second->GetComponent<Gauge>()->peers()[0].get(), probe("cap1game2/Label"));

    // Nested instances: the panel's own override, then the scene's reaching into it.
    EXPECT_EQ(probe("Dialog/Ok/Label")->title, "ok");
    // The scene's override path "Ok/Label" starts at Dialog and crosses into a nested instance. It
    // sets count from the default 0 to 5 and leaves the title "ok" from Panel's override alone, so
    // overrides of both levels add up.
    EXPECT_EQ(probe("Dialog/Ok/Label")->count, 5);
    EXPECT_EQ(probe("Dialog/Cancel/Label")->title, "label");
    EXPECT_EQ(GameObject::Find("Dialog/Cancel")->transform().localPosition(), Vector3(3, 0, 0));
    Gauge* panel = GameObject::Find("Dialog")->GetComponent<Gauge>();
    EXPECT_EQ(panel->target().get(), GameObject::Find("Dialog/Ok/Label"));
    ASSERT_EQ(panel->peers().size(), 1u);
    // The reference asks for a Probe on "Cancel" itself, so it must give the button root's Probe
    // and not the one on its label.
    EXPECT_EQ(panel->peers()[0].get(), probe("Dialog/Cancel"));
    // The target lies inside the inactive cap1game2. Find would not see it, but a reference in a
    // file still resolves to it.
    EXPECT_EQ(probe("Other")->target.get(), second->findChild("Icon"));
    EXPECT_EQ(probe("Other")->peer.get(), probe("Dialog/Cancel/Label"));
}

// An override replaces what the prefab wrote, references included: nothing of the earlier
// value is written into the component later.
TEST_F(PrefabInstanceTest, OverridesReplaceReferenceValuesOfThePrefab) {
    // Button lists one target, Icon, and points peer at its label. The override makes that three
    // targets, with X named twice, and sets peer to null. Were the prefab's references still
    // written afterwards, targets[0] would be Icon again and peer would no longer be empty.
    write("scenes/Swap.json", R"({"objects": [
      {"prefab": "prefabs/Button", "name": "B", "overrides": [
        {"component": "Probe", "field": "targets", "value": [{"ref": "X"}, {"ref": "Y"}, {"ref": "X"}]},
        {"component": "Probe", "field": "anchor", "value": {"name": "x", "at": {"ref": "X"}}},
        {"component": "Probe", "field": "peer", "value": null},
        {"component": "Gauge", "field": "peers", "value": [{"ref": "Y", "component": "Probe"}]}]},
      {"name": "X"}, {"name": "Y", "components": [{"type": "Probe"}]}
    ]})");
    // This scene is filled directly and is not the active one, so its objects are found with
    // objectAt(scene, ...) and not with probe().
    Scene scene("scratch");
    SceneFile::loadInto(scene, h.contentDir() + "/scenes/Swap.json");
    GameObject* x = objectAt(scene, "X");
    GameObject* y = objectAt(scene, "Y");
    Probe* p = objectAt(scene, "B")->GetComponent<Probe>();
    // The size is asserted and not merely expected, because the next lines index the list and an
    // index past its end is undefined behaviour.
    ASSERT_EQ(p->targets.size(), 3u);
    EXPECT_EQ(p->targets[0].get(), x);
    EXPECT_EQ(p->targets[1].get(), y);
    EXPECT_EQ(p->anchor.name, "x");
    EXPECT_EQ(p->anchor.at.get(), x);
    EXPECT_FALSE(p->peer);
    Gauge* g = objectAt(scene, "B")->GetComponent<Gauge>();
    ASSERT_EQ(g->peers().size(), 1u);
    EXPECT_EQ(g->peers()[0].get(), y->GetComponent<Probe>());
}

// BigPanel's root is itself an instance of Panel, whose children are instances of Button, so three
// prefab files take part. The test loads it as a resource, copies it with Instantiate and then
// checks that values from all three files arrived and that the copy's references stay inside the
// copy.
TEST_F(PrefabInstanceTest, PrefabsMadeOfInstancesCopyWithTheirOwnReferences) {
    write("resources/prefabs/BigPanel.json", R"({"prefab": "prefabs/Panel", "name": "BigPanel",
      "transform": {"scale": 3},
      "overrides": [{"path": "Cancel/Label", "component": "Probe", "field": "title", "value": "no"}]})");
    auto prefab = Resources::Load<Prefab>("prefabs/BigPanel");
    ASSERT_TRUE(prefab);
    h.registerScene("Empty", [](Scene&) {});
    h.loadScene("Empty");
    GameObject& copy = Instantiate(prefab->root());
    // Instantiate keeps the name of its source and adds nothing to it.
    EXPECT_EQ(copy.name, "BigPanel");
    EXPECT_EQ(copy.transform().localScale(), Vector3(3, 3, 3));
    // Cancel's position is local, so the root's scale of 3 leaves it at (3, 0, 0).
    EXPECT_EQ(copy.findChild("Cancel")->transform().localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(copy.findChild("Cancel/Label")->GetComponent<Probe>()->title, "no");
    EXPECT_EQ(copy.GetComponent<Gauge>()->target().get(), copy.findChild("Ok/Label"));
    GameObject* ok = copy.findChild("Ok");
    EXPECT_EQ(ok->GetComponent<Probe>()->target.get(), ok->findChild("Label"));
    // The prefab's own label has the same name and path as the copied one, so the pointers are
    // what shows that the reference left the source behind.
    EXPECT_NE(ok->GetComponent<Probe>()->target.get(), prefab->root().findChild("Ok/Label"));
}

// Runs a table of broken scenes. A case is written to Bad.json, loaded into a new scratch scene,
// and must throw a SceneFileError whose first problem starts with the full file path followed by
// the expected text.
TEST_F(PrefabInstanceTest, BrokenInstancesNameTheFileObjectAndField) {
    // LoopA and LoopB contain each other. Self, below, contains itself through a child without a
    // name, so the cycle check is tried with a chain of two files and with a chain of one.
    write("resources/prefabs/LoopA.json",
          R"({"name": "LoopA", "children": [{"prefab": "prefabs/LoopB", "name": "Next"}]})");
    write("resources/prefabs/LoopB.json",
          R"({"name": "LoopB", "children": [{"prefab": "prefabs/LoopA", "name": "Back"}]})");
    write("resources/prefabs/Self.json",
          R"({"name": "Self", "children": [{"prefab": "prefabs/Self"}]})");
    // Spawner refers to itself through a component's field and not as a child instance. This takes
    // the path of resource loading, so its case expects "could not be loaded" where the others
    // expect a cycle message.
    write(
        "resources/prefabs/Spawner.json",
        R"({"name": "Spawner", "components": [{"type": "Probe", "prefab": {"prefab": "prefabs/Spawner"}}]})");
    // Wraps the text of one override into a scene with a single Button instance named X. The name
    // is allowed because override is a keyword only after a member function's declarator.
    auto override = [](const std::string& o) {
        return R"({"objects": [{"prefab": "prefabs/Button", "name": "X", "overrides": [)" + o +
               "]}]}";
    };
    // Holds std::string and not const char*, since many bodies are joined at run time and a
    // pointer into such a temporary would dangle.
    struct Case {
        std::string body;
        std::string file;  // where the problem is, below the content folder
        std::string expected;
    };
    // An override whose path is found is reported under the part, as in 'X/Label'; one with an
    // unknown path, or an entry that is itself malformed, is reported under 'X'. A cycle is
    // reported in the file that closes it: the scene opens LoopA, that opens LoopB, and LoopB's
    // child Back asks for LoopA again, so LoopB.json is named. The last case nests 100000 arrays,
    // and its expected text stops before the limit so that the number is not fixed here.
    const Case cases[] = {
        {R"({"objects": [{"prefab": "prefabs/Nope", "name": "X"}]})", "scenes/Bad.json",
         "object 'X', field 'prefab': unknown prefab 'prefabs/Nope'"},
        {R"({"objects": [{"prefab": 3, "name": "X"}]})", "scenes/Bad.json",
         "object 'X', field 'prefab': expected a text, found 3"},
        {R"({"objects": [{"prefab": "prefabs/Button", "name": "X", "override": []}]})",
         "scenes/Bad.json", "object 'X', field 'override': unknown instance field"},
        {override(R"({"path": "Lable", "component": "Probe", "field": "title", "value": "t"})"),
         "scenes/Bad.json",
         "object 'X', field 'title': no object 'Lable' in prefab 'prefabs/Button'"},
        {override(R"({"path": "Label", "component": "Nope", "field": "title", "value": "t"})"),
         "scenes/Bad.json",
         "object 'X/Label', component 'Nope', field 'title': unknown component type 'Nope'"},
        {override(R"({"path": "Label", "component": "Gauge", "field": "level", "value": 1})"),
         "scenes/Bad.json",
         "object 'X/Label', component 'Gauge', field 'level': the object has no component Gauge"},
        {override(R"({"path": "Label", "component": "Probe", "field": "titel", "value": "t"})"),
         "scenes/Bad.json", "object 'X/Label', component 'Probe', field 'titel': unknown field"},
        {override(R"({"path": "Label", "component": "Probe", "field": "count", "value": "many"})"),
         "scenes/Bad.json",
         "object 'X/Label', component 'Probe', field 'count': expected a whole number, found "
         "\"many\""},
        {override(R"({"component": "Probe", "field": "target", "value": {"ref": "Nowhere"}})"),
         "scenes/Bad.json",
         "object 'X', component 'Probe', field 'target': reference to missing object 'Nowhere'"},
        {override(R"({"path": "Icon", "field": "visible", "value": true})"), "scenes/Bad.json",
         "object 'X/Icon', field 'visible': unknown object field"},
        {override(R"({"path": "Label", "component": "Probe", "field": "title"})"),
         "scenes/Bad.json", "object 'X', field 'overrides[0]': an override needs a \"value\""},
        {override(R"(["Label", "title"])"), "scenes/Bad.json",
         "object 'X', field 'overrides[0]': an override must be an object"},
        {R"({"objects": [{"prefab": "prefabs/LoopA", "name": "X"}]})",
         "resources/prefabs/LoopB.json",
         "object 'LoopB/Back', field 'prefab': instances form a cycle: prefabs/LoopA -> "
         "prefabs/LoopB "
         "-> prefabs/LoopA"},
        {R"({"objects": [{"prefab": "prefabs/Self"}]})", "resources/prefabs/Self.json",
         "object 'Self', field 'prefab': instances form a cycle: prefabs/Self -> prefabs/Self"},
        {R"({"objects": [{"name": "S", "components": [{"type": "Probe", "prefab": {"prefab": "prefabs/Spawner"}}]}]})",
         "scenes/Bad.json",
         "object 'S', component 'Probe', field 'prefab': resource 'prefabs/Spawner' could not be "
         "loaded"},
        {R"({"objects": [)" + std::string(100000, '[') + std::string(100000, ']') + "]}",
         "scenes/Bad.json", "values nested deeper than"},
    };
    for (const auto& c : cases) {
        // The file is overwritten for each case, and the new scene keeps objects of an earlier
        // case from mixing in.
        std::string file = write("scenes/Bad.json", c.body);
        Scene scratch("scratch");
        try {
            SceneFile::loadInto(scratch, file);
            // ADD_FAILURE lets the remaining cases run. The body is cut to 200 characters because
            // the deeply nested one is over 200000 long.
            ADD_FAILURE() << "no error for " << c.body.substr(0, 200);
        } catch (const SceneFileError& e) {
            ASSERT_FALSE(e.problems().empty());
            std::string expected = h.contentDir() + "/" + c.file + ": " + c.expected;
            // rfind with position 0 can match only at the start, so a result of 0 means "begins
            // with". Text after the expected part is left open.
            EXPECT_EQ(e.problems()[0].rfind(expected, 0), 0u)
                << e.what() << "\nexpected: " << expected;
        }
    }
}

// The loader must gather the problems of a file and go on, so that one load reports them together
// in a fixed order.
TEST_F(PrefabInstanceTest, EveryProblemOfAFileIsReported) {
    std::string file = write("scenes/Many.json", R"({"objects": [
      {"name": "A", "components": [{"type": "Nope"}, {"type": "Probe", "count": "x", "title": 4}]},
      {"prefab": "prefabs/Button", "name": "B", "transform": {"position": "up"},
       "overrides": [{"path": "Gone", "field": "active", "value": false},
                     {"path": "Label", "component": "Probe", "field": "target", "value": {"ref": "Z"}}]},
      {"name": "C", "colour": 1, "children": [{"name": "D", "components": [{"type": "Probe", "peer": {"ref": "Y"}}]}]}
    ]})");
    Scene scratch("scratch");
    try {
        SceneFile::loadInto(scratch, file);
        FAIL() << "no error";
    } catch (const SceneFileError& e) {
        // Order matters here. Problems with types, values and paths come first, in file order;
        // missing references follow, as they can be judged only when the objects of the file are
        // known. So 'Z' on B's label comes after 'colour' on C, although B stands before C in the
        // file.
        const std::vector<std::string> expected = {
            "object 'A', component 'Nope': unknown component type 'Nope'",
            "object 'A', component 'Probe', field 'count': expected a whole number",
            "object 'A', component 'Probe', field 'title': expected a text",
            "object 'B', field 'transform.position': expected an array or object",
            "object 'B', field 'active': no object 'Gone' in prefab 'prefabs/Button'",
            "object 'C', field 'colour': unknown object field",
            "object 'B/Label', component 'Probe', field 'target': reference to missing object 'Z'",
            "object 'C/D', component 'Probe', field 'peer': reference to missing object 'Y'",
        };
        // The exact count also rules out follow-up problems, for example a second one caused by
        // the unknown component type. It has to hold before the loop indexes the list.
        ASSERT_EQ(e.problems().size(), expected.size()) << e.what();
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(e.problems()[i].rfind(file + ": " + expected[i], 0), 0u) << e.problems()[i];
        }
        // what() must join the problems with line breaks, so that a reader of the plain exception
        // text sees more than the first.
        EXPECT_NE(std::string(e.what()).find(e.problems()[0] + "\n" + e.problems()[1]),
                  std::string::npos);
    }
}

// Lint works on the whole content folder without a scene being loaded by name. It must look
// through instances, yet report a fault in a prefab once, however many scenes use it.
TEST_F(PrefabInstanceTest, LintChecksInstancesAndSaysEachProblemOnce) {
    write("resources/prefabs/Broken.json",
          R"({"name": "Broken", "components": [{"type": "Probe", "title": 1}]})");
    // Both scenes use Broken, but its problem is expected once and under the prefab's own file.
    // The override on B adds a second kind of problem: B/Icon exists but carries a Probe and no
    // Gauge, so the message must differ from the one for a missing object.
    write("scenes/One.json", R"({"objects": [{"prefab": "prefabs/Broken", "name": "A"},
      {"prefab": "prefabs/Button", "name": "B", "overrides": [{"path": "Label", "component": "Probe",
        "field": "peer", "value": {"ref": "B/Icon", "component": "Gauge"}}]}]})");
    write("scenes/Two.json", R"({"objects": [{"prefab": "prefabs/Broken", "name": "A"}]})");
    write("scenes/Fine.json", R"({"objects": [{"prefab": "prefabs/Panel"}]})");
    auto problems = SceneFile::lint(h.contentDir());
    const std::vector<std::string> expected = {
        "resources/prefabs/Broken.json: object 'Broken', component 'Probe', field 'title': "
        "expected a text",
        "scenes/One.json: object 'B/Label', component 'Probe', field 'peer': object 'B/Icon' has "
        "no component Gauge",
    };
    // With exactly two problems and two different texts to find, a duplicate or an extra problem
    // fails the test. The search below ignores order, so lint may visit the files in any sequence.
    ASSERT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems);
    for (const auto& e : expected) {
        bool found = false;
        for (const auto& p : problems) {
            found = found || p.rfind(h.contentDir() + "/" + e, 0) == 0;
        }
        EXPECT_TRUE(found) << e << "\n" << ::testing::PrintToString(problems);
    }
}

}  // namespace
