/*
 * Translates sound entries into espeak-ng and sox command lines without running them. The voice,
 * effect and song methods each return a job holding one process, its log path and the WAV it
 * should produce; the folders are made beforehand. Effects and songs share the `sox` helper and
 * differ in the effect list they give it.
 */
#include "tools/make-content/SoundMaker.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "tools/make-content/Numbers.h"

namespace makecontent {

namespace fs = std::filesystem;

namespace {
// Ids hold "/"; work files are flat.
std::string flat(const std::string& id) {
    // For example, "animals/cat" becomes "animals_cat", so no subfolder is needed for it.
    std::string s = id;
    std::replace(s.begin(), s.end(), '/', '_');
    return s;
}
}  // namespace

SoundMaker::SoundMaker(fs::path contentDir, fs::path workDir)
    : contentDir_(fs::absolute(contentDir)), workDir_(fs::absolute(workDir)) {}

fs::path SoundMaker::output(const std::string& kind, const std::string& id) const {
    fs::path file = contentDir_ / "resources" / "sounds" / kind / (id + ".wav");
    // An id with "/" lands in a subfolder, so the parent is created here, before the tool opens
    // the file.
    fs::create_directories(file.parent_path());
    return file;
}

std::string SoundMaker::log(const std::string& kind, const std::string& id) const {
    return (workDir_ / (kind + "-" + flat(id) + ".log")).string();
}

Job SoundMaker::voice(const VoiceSpec& spec) const {
    // The text goes through a file: as an argument, text starting with "-" would be an option.
    fs::path text = workDir_ / ("voice-" + flat(spec.id) + ".txt");
    // The temporary stream closes at the end of this statement, so the text is on its way to disk
    // before the job exists.
    std::ofstream(text, std::ios::binary) << spec.text << '\n';
    fs::path out = output("voices", spec.id);
    Process espeak{{"espeak-ng", "-v", "ro", "-b", "1", "-s", std::to_string(spec.wordsPerMinute),
                    "-p", std::to_string(spec.pitch), "-f", text.string(), "-w", out.string()},
                   log("voice", spec.id)};
    return Job{"voice " + spec.id, {espeak}, out};
}

Job SoundMaker::sox(const std::string& name, const fs::path& out,
                    const std::vector<std::string>& effects, const std::string& logFile) const {
    // `-n` means no input file: the sound comes entirely from the effects, which sox expects after
    // the output path.
    std::vector<std::string> argv{"sox", "-R", "-D", "-n", "-r",        "44100",
                                  "-b",  "16", "-c", "1",  out.string()};
    argv.insert(argv.end(), effects.begin(), effects.end());
    return Job{name, {Process{argv, logFile}}, out};
}

Job SoundMaker::effect(const EffectSpec& spec) const {
    return sox("effect " + spec.id, output("effects", spec.id), spec.effects,
               log("effect", spec.id));
}

std::vector<std::string> SoundMaker::songEffects(const SongSpec& spec) {
    std::vector<std::string> effects;
    for (const Note& note : spec.notes) {
        // One beat at tempo 120 lasts 1 * 60 / 120 = 0.5 seconds.
        double seconds = note.beats * 60.0 / spec.tempo;
        if (!effects.empty()) {
            // Only between notes: ":" ends one effect chain and starts the next, so a leading one
            // would have no chain before it.
            effects.push_back(":");
        }
        std::string length = FormatNumber(seconds);
        // A rest is a sine of 0 Hz: silence of the note's length.
        bool rest = note.frequency <= 0;
        // The short fades avoid clicks where notes meet. The fade-out is at most half the note:
        // 0.04 seconds gives 0.02 instead of 0.03.
        effects.insert(effects.end(), {"synth", length, rest ? "sine" : spec.wave,
                                       FormatNumber(note.frequency), "vol", "0.6", "fade", "0.005",
                                       length, FormatNumber(std::min(0.03, seconds / 2))});
    }
    return effects;
}

Job SoundMaker::song(const SongSpec& spec) const {
    fs::path out;
    // A song with its own resource name is placed directly under `resources`, not under
    // `sounds/songs`.
    if (spec.resource.empty()) {
        out = output("songs", spec.id);
    } else {
        out = contentDir_ / "resources" / (spec.resource + ".wav");
        fs::create_directories(out.parent_path());
    }
    return sox("song " + spec.id, out, songEffects(spec), log("song", spec.id));
}

}  // namespace makecontent
