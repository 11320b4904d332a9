#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "src/sound/SoundManager.h"

namespace soundtest {

using namespace NuvUtils::Sound;

// Frames per second of the test clips: small, so long clips stay cheap.
constexpr int kRate = 1000;

// A mono clip of `seconds` of quiet noise-free signal.
inline std::shared_ptr<engine::AudioClip> clip(const std::string& name, float seconds) {
    auto frames = static_cast<size_t>(seconds * kRate);
    return engine::AudioClip::Create(name, 1, kRate, std::vector<float>(frames, 0.25f));
}

// A fresh engine with the manager made, and helpers to watch completions.
class SoundTest : public ::testing::Test {
  protected:
    std::shared_ptr<SoundManager> mgr() { return SoundManager::getInstance(); }

    // Registers a clip of `seconds` on the default layer.
    std::shared_ptr<SoundClip> sound(const std::string& name, float seconds) {
        return mgr()->addSound(clip(name, seconds));
    }

    // Counts the completions of `audible` in `counter`.
    static void countCompletions(const std::shared_ptr<AudibleSound>& audible, int& counter) {
        audible->SoundComplete.add([&counter](const std::shared_ptr<AudibleSound>&) { ++counter; });
    }

    static size_t sourcesOn(const engine::GameObject& object) {
        return object.GetComponents<engine::AudioSource>().size();
    }

    static bool listed(const std::vector<std::shared_ptr<AudibleSound>>& list,
                       const std::shared_ptr<AudibleSound>& audible) {
        return std::find(list.begin(), list.end(), audible) != list.end();
    }

    engine::testing::Harness h;
};

}  // namespace soundtest
