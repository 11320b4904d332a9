#pragma once

#include "tests/src/games/GameChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ScreenLocator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "src/gameutil/LifeHUD.h"
#include "src/shell/MovieConfig.h"
#include "src/sound/SoundManager.h"
#include "src/visual/ObjectSequence.h"

namespace games_test {

using engine::GameObject;

// A game scene built in C++ ("cap1game1" unless told otherwise): the outro requests it makes,
// helpers for lives, clips, sequences and touch targets.
class GamesFixture : public ::testing::Test {
  protected:
    GamesFixture() {
        engine::registerModules();
        NuvUtils::MovieConfig::requestCreated().add([this](const NuvUtils::MovieConfig& request) {
            outros.push_back(request.targetMovie);
        });
    }

    // Builds and loads the scene, then runs its first frame (Start).
    template <typename Builder>
    void play(Builder builder, int seed = 7, const std::string& scene = "cap1game1") {
        h.registerScene(scene, [builder](engine::Scene&) {
            auto& camera = GameObject::Create("Main Camera");
            camera.transform().position({0, 0, -10});
            camera.AddComponent<engine::Camera>();
            builder();
        });
        engine::Random::InitState(seed);
        h.loadScene(scene);
        h.step();
    }

    static std::shared_ptr<engine::AudioClip> clip(const std::string& name, float seconds = 0.5f) {
        int frames = static_cast<int>(seconds * 8000);
        return engine::AudioClip::Create(name, 1, 8000, std::vector<float>(frames, 0.1f));
    }
    // Lives shown as `count` hearts.
    static NuvUtils::GameUtil::LifeHUD& lives(int count) {
        auto& hud = GameObject::Create("Lives");
        auto& component = hud.AddComponent<NuvUtils::GameUtil::LifeHUD>();
        for (int i = 0; i < count; ++i) {
            auto& heart = GameObject::Create("Heart" + std::to_string(i), &hud.transform());
            component.hearts.emplace_back(&heart.AddComponent<engine::SpriteRenderer>());
        }
        component.Awake();  // counts the hearts set after it woke
        return component;
    }
    static GameObject& child(GameObject& parent, const std::string& name,
                             engine::Vector3 position = {}) {
        auto& object = GameObject::Create(name, &parent.transform());
        object.transform().position(position);
        return object;
    }
    // A touch target: a sprite with a collider at `position`.
    static GameObject& target(GameObject* parent, const std::string& name, engine::Vector3 position,
                              engine::Vector2 size = {1, 1}) {
        auto& object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        object.transform().position(position);
        object.AddComponent<engine::SpriteRenderer>();
        object.AddComponent<engine::BoxCollider2D>().size(size);
        return object;
    }
    // An object sequence over the given children.
    static NuvUtils::Visual::ObjectSequence& sequence(GameObject& owner,
                                                      const std::vector<GameObject*>& looks) {
        auto& seq = owner.AddComponent<NuvUtils::Visual::ObjectSequence>();
        for (GameObject* look : looks) {
            seq.children.emplace_back(look);
        }
        return seq;
    }
    int lifeCount(const std::string& path = "Lives") { return heartsShown(path); }
    // Clicks the screen point of an object's collider.
    void touch(GameObject& object) { touchObject(h, object); }
    // Whether a sound of that clip is playing now.
    static bool playing(const std::string& clipName) { return soundPlaying(clipName); }

    engine::testing::Harness h;
    std::vector<std::string> outros;
};

}  // namespace games_test
