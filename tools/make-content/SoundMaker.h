#pragma once

#include <filesystem>

#include "tools/make-content/JobRunner.h"
#include "tools/make-content/Manifest.h"

namespace makecontent {

// Turns sound entries into tool runs: espeak-ng for voices, sox for effects and songs. Every
// sound is mono 16-bit WAV; sox runs in its repeatable mode without dither, so the same entry
// gives the same bytes.
class SoundMaker {
  public:
    // Sounds go below <content>/resources/sounds; text files and logs into `workDir`.
    SoundMaker(std::filesystem::path contentDir, std::filesystem::path workDir);

    // Writes the text to speak into the work folder and returns the espeak-ng run.
    Job voice(const VoiceSpec& spec) const;
    Job effect(const EffectSpec& spec) const;
    Job song(const SongSpec& spec) const;

    // The sox effect chains that play a song: one synth per note, joined by ":".
    static std::vector<std::string> songEffects(const SongSpec& spec);

  private:
    std::filesystem::path output(const std::string& kind, const std::string& id) const;
    std::string log(const std::string& kind, const std::string& id) const;
    Job sox(const std::string& name, const std::filesystem::path& out,
            const std::vector<std::string>& effects, const std::string& logFile) const;

    std::filesystem::path contentDir_, workDir_;
};

}  // namespace makecontent
