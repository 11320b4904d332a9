#include "src/menus/SongButton.h"

#include "src/menus/AudioPlayer.h"
#include "src/shell/Navigator.h"

namespace NuvUtils::Interface {

void SongButton::clicked(engine::GameObject* target, Events::MouseEventType type) {
    // A second press while the song scene loads must not change the song under way.
    if (type != Events::MouseEventType::CLICK || Navigator::getInstance().isLoading()) {
        return;
    }
    AudioPlayer::globalIndex(songIndex);
    SceneLoaderButton::clicked(target, type);
}

}  // namespace NuvUtils::Interface
