/*
 * Connects audio to the engine's resource and component systems. Clip and group files are turned
 * into objects by the two loaders, which log a failure and return null instead of throwing.
 * AudioSource's settings are registered under string names, and all but playOnAwake go through its
 * setters, so their clamping and other side effects apply.
 */
#include "engine/audio/Module.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipDecoder.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::audio {

namespace {

// The clip is named after the file without folder or extension: "sounds/hit.ogg" becomes "hit".
std::shared_ptr<AudioClip> loadClip(const std::string& file) {
    std::string error;
    auto clip = AudioClipDecoder::Decode(file, std::filesystem::path(file).stem().string(), error);
    if (!clip) {
        Debug::LogError("Cannot load audio clip " + file + ": " + error);
    }
    return clip;
}

// An output group file is JSON: {"volume": 0.8}; the group is named after the file.
std::shared_ptr<AudioMixerGroup> loadGroup(const std::string& file) {
    std::string text;
    if (!ReadWholeFile(file, text)) {
        Debug::LogError("Cannot read audio mixer group " + file);
        return nullptr;
    }
    // The last argument turns parse exceptions off; bad JSON gives a discarded value, tested next.
    // The object and number tests must come before json.value, which throws on a non-object or a
    // volume of the wrong type.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() ||
        (json.contains("volume") && !json["volume"].is_number())) {
        Debug::LogError("Audio mixer group " + file + " is not a JSON object with a volume");
        return nullptr;
    }
    // A file without "volume", such as {}, gives a group at full volume.
    return AudioMixerGroup::Create(std::filesystem::path(file).stem().string(),
                                   json.value("volume", 1.0f));
}

}  // namespace

void registerModule() {
    Resources::addLoader<AudioClip>({".wav", ".ogg", ".mp3"}, loadClip);
    Resources::addLoader<AudioMixerGroup>({".mixer"}, loadGroup);
    // The lambdas are needed because getter and setter share a name; the call's argument picks the
    // setter. playOnAwake is a plain member, so it is bound directly.
    ComponentRegistry::add<AudioSource>("AudioSource")
        .property<std::shared_ptr<AudioClip>>(
            "clip", [](AudioSource& s, const std::shared_ptr<AudioClip>& c) { s.clip(c); })
        .property<float>("volume", [](AudioSource& s, const float& v) { s.volume(v); })
        .property<bool>("loop", [](AudioSource& s, const bool& v) { s.loop(v); })
        .property<std::shared_ptr<AudioMixerGroup>>(
            "outputAudioMixerGroup",
            [](AudioSource& s, const std::shared_ptr<AudioMixerGroup>& g) {
                s.outputAudioMixerGroup(g);
            })
        .field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine::audio
