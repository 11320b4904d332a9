/*
 * Checks that audio settings written in content files reach live objects. The fixture registers
 * the audio module, then each test writes its files under the harness's content folder and loads
 * them through SceneFile or Resources. Assets are named by their path below resources without the
 * extension, so the files must be on disk before something that refers to them is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Module.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class AudioSceneFields : public ::testing::Test {
  protected:
    void SetUp() override {
        audio::registerModule();
        audio::registerModule();  // idempotent
    }
    // Writes a text file below the resources folder, making its parent folders first, and returns
    // the full path. The temporary stream closes at the end of its statement, so the file is
    // complete when the caller loads it.
    std::string write(const std::string& relative, const std::string& text) {
        auto path = std::filesystem::path(h.contentDir()) / "resources" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }
    engine::testing::Harness h;
};

TEST_F(AudioSceneFields, PrefabConfiguresASourceWithClipGroupAndSettings) {
    // copy_file does not make missing folders, so the target folder has to exist first.
    std::filesystem::create_directories(std::filesystem::path(h.contentDir()) / "resources/sfx");
    std::filesystem::copy_file(audiotest::fixture("tone.wav"),
                               std::filesystem::path(h.contentDir()) / "resources/sfx/tone.wav");
    write("mixers/Effects.mixer", R"({"volume": 0.5})");
    std::string file = write("prefabs/Speaker.json", R"({
        "name": "Speaker",
        "components": [{"type": "AudioSource", "clip": {"asset": "sfx/tone"},
                        "outputAudioMixerGroup": {"asset": "mixers/Effects"},
                        "volume": 0.8, "loop": true, "playOnAwake": false}]
    })");
    auto prefab = SceneFile::loadPrefab(file);
    auto* source = prefab->root().GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->clip());
    EXPECT_EQ(source->clip()->name(), "tone");
    // Asserted rather than expected, because the next lines go through the pointer.
    ASSERT_TRUE(source->outputAudioMixerGroup());
    EXPECT_EQ(source->outputAudioMixerGroup()->name(), "Effects");
    EXPECT_EQ(source->outputAudioMixerGroup()->volume(), 0.5f);
    EXPECT_NEAR(source->volume(), 0.8f, 1e-6f);
    EXPECT_TRUE(source->loop());
    EXPECT_FALSE(source->playOnAwake);
    // Every source naming the group shares the one group.
    EXPECT_EQ(Resources::Load<AudioMixerGroup>("mixers/Effects"), source->outputAudioMixerGroup());
}

TEST_F(AudioSceneFields, UnreadableGroupFileIsOneError) {
    // The volume is text where a number belongs: the load gives null and logs one error, not one
    // for each stage that fails.
    write("mixers/Broken.mixer", R"({"volume": "loud"})");
    EXPECT_FALSE(Resources::Load<AudioMixerGroup>("mixers/Broken"));
    EXPECT_EQ(h.logs().messages(LogType::Error).size(), 1u);
}

}  // namespace
