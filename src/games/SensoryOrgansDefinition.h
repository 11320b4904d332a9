#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace NuvUtils::Games {

// One sense of the senses game: its pictures with the sentence spoken about each, aligned by
// index.
struct SensoryOrgansDefinition {
    std::string typeID;
    std::vector<engine::Ref<engine::GameObject>> _pictures;
    std::vector<std::string> _sentences;
    std::vector<std::shared_ptr<engine::AudioClip>> _audioClips;
};

}  // namespace NuvUtils::Games
