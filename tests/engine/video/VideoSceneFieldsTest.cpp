/*
 * Loads a prefab from JSON and checks that its fields reach the VideoPlayer component. The video
 * module is registered first, so that the loader knows the component type. The prefab's path
 * points to no existing file, which does no harm as only settings are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "engine/video/Module.h"
#include "engine/video/VideoPlayer.h"

using namespace engine;

namespace {

TEST(VideoSceneFields, PrefabConfiguresAPlayer) {
    engine::testing::Harness h;
    video::registerModule();
    video::registerModule();  // idempotent
    std::string file = h.root() + "/Screen.json";
    std::ofstream(file) << R"({
        "name": "Screen",
        "components": [{"type": "VideoPlayer", "pathKind": "RelativeToData",
                        "path": "Video/intro.mp4", "autoPlay": false, "volume": 0.4}]
    })";
    auto prefab = SceneFile::loadPrefab(file);
    auto* player = prefab->root().GetComponent<VideoPlayer>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->pathKind, VideoPathKind::RelativeToData);
    EXPECT_EQ(player->path, "Video/intro.mp4");
    EXPECT_FALSE(player->autoPlay);
    // The volume goes from decimal text to a float, so it is compared with a small tolerance.
    EXPECT_NEAR(player->volume(), 0.4f, 1e-6f);
    // A prefab never runs: nothing is opened until a copy wakes in a scene.
    EXPECT_FALSE(player->isOpen());
}

}  // namespace
