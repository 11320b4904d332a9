/*
 * Opens the assembled sample magazine from its real scene file and pages through it, checking that
 * the area manager holds two areas on each spread visited. The content folder is found through an
 * environment variable, and the test is skipped when the scene file is not there. Modules and
 * scene folder are registered first, then the scene is loaded, and a few frames run before the
 * reader is examined.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "engine/ui/InputField.h"
#include "src/Modules.h"
#include "src/magazine/AreaLoader.h"
#include "src/magazine/VirtualRevista.h"

namespace {

using NuvUtils::Interface::DefaultAreaManager;
using NuvUtils::Interface::VirtualRevista;

// The sample product as the build assembles it: tracked scenes with their generated pictures.
std::string productContentDir() {
    // Without the variable the path becomes ./content under the working directory. The null check
    // is needed because a std::string must not be built from a null pointer.
    const char* build = std::getenv("NUV_BUILD_DIR");
    return std::string(build ? build : ".") + "/content";
}

engine::testing::Harness::Options productContent() {
    engine::testing::Harness::Options options;
    options.contentDir = productContentDir();
    return options;
}

// The sample product's magazine scene loads, wires its reader and gives its spreads areas.
TEST(MagazineScene, TheSampleMagazineOpensOnItsFirstSpreadWithItsAreas) {
    if (!std::filesystem::exists(productContentDir() + "/scenes/Revista1.json")) {
        GTEST_SKIP() << "no assembled content in " << productContentDir()
                     << " (the content tools are missing)";
    }
    // The harness comes first, and both registrations precede loadScene, which asks for the scene
    // by name only.
    engine::testing::Harness h(productContent());
    NuvUtils::registerModules();
    engine::SceneFile::registerFolder(productContentDir() + "/scenes");
    h.loadScene("Revista1");
    // Turns each error logged while loading into a failure with its own text, instead of reporting
    // just a count.
    for (const auto& message : h.logs().messages(engine::LogType::Error)) {
        ADD_FAILURE() << message;
    }
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "Revista1");
    h.runFrames(2);

    auto* reader = engine::GameObject::Find("Reader")->GetComponent<VirtualRevista>();
    ASSERT_TRUE(reader && reader->isInitialized);
    EXPECT_EQ(reader->minPageNumber, 2);
    EXPECT_EQ(reader->pageColliders.size(), 4u);
    EXPECT_EQ(reader->contentButtons.size(), 3u);
    EXPECT_EQ(reader->pageNumberField->text(), "2");
    auto* manager = engine::GameObject::Find("Areas")->GetComponent<DefaultAreaManager>();
    EXPECT_EQ(manager->PageAreas().size(), 2u);
    EXPECT_FALSE(h.logs().contains(engine::LogType::Warning, "No metadata found for page 2"));

    // Every spread has its metadata file.
    for (int page = 4; page <= 12; page += 2) {
        // The reader starts on page 2, so five calls visit pages 4, 6, 8, 10 and 12. The loop
        // variable only labels a failure.
        reader->GoNext();
        h.step();
        EXPECT_EQ(manager->PageAreas().size(), 2u) << "page " << page;
    }
    // Searches the log of the whole run, so a spread passed on the way counts as well.
    EXPECT_EQ(h.logs().countContaining("No metadata found"), 0);
}

}  // namespace
