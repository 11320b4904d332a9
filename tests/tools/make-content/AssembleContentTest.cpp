/*
 * Runs the assemble command of the content tool on a small scratch project and inspects the folder
 * it produces. SetUp writes the tracked content and a manifest, then makes the assets; assemble()
 * merges the two into the out folder. The tests check that sprites are written into the copied
 * prefab, that old output is replaced after a successful run, and that a refused run names the
 * cause.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "ToolRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The root has a renderer, Child has none, and Leaf has one as its second component. This covers
// sprite assignment to the root, to a nested path and to an object that cannot take one.
const char* kScreenPrefab = R"({
  "name": "Screen",
  "components": [{"type": "SpriteRenderer", "sortingOrder": 1}],
  "children": [
    {"name": "Child", "children": [
      {"name": "Leaf", "components": [{"type": "Marker"}, {"type": "SpriteRenderer"}]}
    ]}
  ]
})";

// The pictures every case makes, and the manifest that gives the prefab two of them.
const char* kPictures = R"("pictures": [
    {"id": "dot", "size": [8, 8], "layers": [{"shape": "fill", "color": "#336699"}]},
    {"id": "leaf/green", "size": [8, 8], "layers": [{"shape": "fill", "color": "#33aa33"}]}
  ])";

// The argument is a JSON object from object path to sprite resource. Paths start below the
// prefab's root, so the empty path means the root itself.
std::string manifestWith(const std::string& sprites) {
    return std::string("{") + kPictures +
           R"(, "prefabs": [{"prefab": "prefabs/Screen", "sprites": )" + sprites + "}]}";
}

// A small tracked content folder and the assets made from the pictures above.
class AssembleContent : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.write("tracked/project.json", R"({"firstScene": "Start"})");
        dir.write("tracked/scenes/Start.json", R"({"objects": []})");
        // Non-ASCII text and a final newline make the byte comparison catch a file that was parsed
        // and written again instead of copied.
        dir.write("tracked/resources/config.json", "{\"text\": \"Vă rugăm\"}\n");
        dir.write("tracked/resources/prefabs/Screen.json", kScreenPrefab);
        // The path is kept in a member because later tests rewrite the manifest or pass it on to
        // assemble().
        manifest =
            dir.write("manifest.json",
                      manifestWith(R"({"": "sprites/dot", "Child/Leaf": "sprites/leaf/green"})"));
        auto run =
            ToolRun::makeContent({"assets", "--manifest", manifest, "--out", dir / "assets"});
        // Assembling needs these pictures, so a failure here stops the test before it can report
        // misleading errors.
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    ToolRun assemble() {
        return ToolRun::makeContent({"assemble", "--manifest", manifest, "--content",
                                     dir / "tracked", "--assets", dir / "assets", "--out",
                                     dir / "out"});
    }

    ScratchDir dir;
    std::string manifest;
};

TEST_F(AssembleContent, CopiesTrackedContentAddsAssetsAndGivesPrefabsTheirSprites) {
    // A leftover in the output folder, expected to be gone after the run: the folder is replaced,
    // not added to.
    dir.write("out/stale.txt", "from an earlier run");
    auto run = assemble();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    for (const char* file : {"project.json", "scenes/Start.json", "resources/config.json"}) {
        EXPECT_EQ(ReadFile(dir / ("out/" + std::string(file))),
                  ReadFile(dir / ("tracked/" + std::string(file))))
            << file;
    }
    EXPECT_EQ(ReadFile(dir / "out/resources/sprites/leaf/green.png"),
              ReadFile(dir / "assets/resources/sprites/leaf/green.png"));
    EXPECT_FALSE(fs::exists(dir / "out/stale.txt"));
    // No half-built folder may remain beside the finished one.
    EXPECT_FALSE(fs::exists(dir / "out.partial"));

    json screen = json::parse(ReadFile(dir / "out/resources/prefabs/Screen.json"));
    // Comparing the whole component shows that sortingOrder survives and that sprite is the sole
    // addition.
    EXPECT_EQ(screen["components"][0], json::parse(R"({"type": "SpriteRenderer", "sortingOrder": 1,
                              "sprite": {"asset": "sprites/dot"}})"));
    json leaf = screen["children"][0]["children"][0];
    // The Marker ahead of the renderer must come through unchanged, so the sprite goes to the
    // component by its type and not by its position.
    EXPECT_EQ(leaf["components"][0], json::parse(R"({"type": "Marker"})"));
    EXPECT_EQ(leaf["components"][1]["sprite"]["asset"], "sprites/leaf/green");
    // The tracked prefab keeps no reference to a generated picture.
    EXPECT_EQ(ReadFile(dir / "tracked/resources/prefabs/Screen.json"), kScreenPrefab);
}

TEST_F(AssembleContent, FaultsNameTheFileAndLeaveThePreviousContent) {
    struct Case {
        std::string sprites;
        std::string trackedFile;  // added to the tracked content for this case
        std::string message;
    };
    const Case cases[] = {
        {R"({"Child/Nope": "sprites/dot"})", "",
         "resources/prefabs/Screen.json: no object 'Child/Nope'"},
        {R"({"Child": "sprites/dot"})", "",
         "resources/prefabs/Screen.json: object 'Child' has no SpriteRenderer"},
        {R"({"": "sprites/dot"})", "resources/sprites/dot.png",
         "resources/sprites/dot.png is both tracked content and a generated asset"},
    };
    // Placed once before the loop and checked after each case, so no failed run may touch the
    // existing output.
    dir.write("out/previous.txt", "kept");
    for (const auto& c : cases) {
        // Only the sprite assignments change; the pictures stay the same, so the assets from SetUp
        // still fit this manifest.
        manifest = dir.write("manifest.json", manifestWith(c.sprites));
        if (!c.trackedFile.empty()) {
            dir.write("tracked/" + c.trackedFile, "tracked");
        }
        auto run = assemble();
        EXPECT_EQ(run.exitCode, 1) << c.message;
        // Searches for part of the output, so other text around the message does not matter.
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(ReadFile(dir / "out/previous.txt"), "kept");
        if (!c.trackedFile.empty()) {
            // Removed again so that this clash cannot affect a case added after it.
            fs::remove(dir / ("tracked/" + c.trackedFile));
        }
    }
}

TEST_F(AssembleContent, RefusesToReplaceASpriteTheTrackedPrefabAlreadyHas) {
    std::string prefab = kScreenPrefab;
    // Replaces the 17 characters of "sortingOrder": 1 with the same text plus a sprite, so the
    // root's renderer already has a picture when the manifest tries to assign one.
    prefab.replace(prefab.find("\"sortingOrder\": 1"), 17,
                   R"("sortingOrder": 1, "sprite": {"asset": "sprites/tracked"})");
    dir.write("tracked/resources/prefabs/Screen.json", prefab);
    auto run = assemble();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("the SpriteRenderer of '' already has a sprite"), std::string::npos)
        << run.output;
}

TEST_F(AssembleContent, PrefabMissingFromTheTrackedContentIsAFault) {
    // The manifest still names this prefab, so the tool has a sprite assignment with no file to
    // apply it to.
    fs::remove(dir / "tracked/resources/prefabs/Screen.json");
    auto run = assemble();
    EXPECT_EQ(run.exitCode, 1);
    // The match stops before the folder name, which differs with the scratch directory.
    EXPECT_NE(run.output.find("resources/prefabs/Screen.json is not in"), std::string::npos)
        << run.output;
}

}  // namespace
