#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ScreenLocator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "src/sound/SoundManager.h"

namespace games_test {

// What a child sees and hears of a game, shared by the game fixtures.

// Clicks the screen point of an object's collider.
inline void touchObject(engine::testing::Harness& h, engine::GameObject& object) {
    auto point = engine::ScreenLocator::locate(object);
    ASSERT_TRUE(point) << object.name << " is not on screen";
    h.click(*point);
}

// The hearts of the lives display still shown.
inline int heartsShown(const std::string& livesPath = "Lives") {
    int shown = 0;
    auto* hud = engine::GameObject::Find(livesPath);
    for (auto* heart : hud->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        shown += heart->enabled() ? 1 : 0;
    }
    return shown;
}

// Whether a sound of that clip is playing now.
inline bool soundPlaying(const std::string& clipName) {
    return !NuvUtils::Sound::SoundManager::getInstance()->getAudibleSoundByName(clipName).empty();
}

}  // namespace games_test
