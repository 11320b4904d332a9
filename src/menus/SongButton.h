#pragma once

#include <cstdint>

#include "src/menus/SceneLoaderButton.h"

namespace NuvUtils::Interface {

// A song of the menu: chooses which song the song scene plays, then opens that scene.
class SongButton : public SceneLoaderButton {
  public:
    SongButton() = default;
    SongButton(const SongButton&) = default;

    // The song's number (AudioPlayer::globalIndex), from 1.
    int32_t songIndex = 1;

  protected:
    void clicked(engine::GameObject* target, Events::MouseEventType type) override;
};

}  // namespace NuvUtils::Interface
