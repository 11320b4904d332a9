// Makes the sample product's pictures, sounds and videos from a manifest, and assembles the
// content folder the product runs with (tracked content plus generated assets).
//
//   make-content assets --manifest FILE --out DIR [--only KINDS] [--jobs N]
//   make-content assemble --manifest FILE --content DIR --assets DIR --out DIR
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "tools/make-content/ContentAssembler.h"
#include "tools/make-content/GlyphRenderer.h"
#include "tools/make-content/JobRunner.h"
#include "tools/make-content/Manifest.h"
#include "tools/make-content/PictureMaker.h"
#include "tools/make-content/SoundMaker.h"
#include "tools/make-content/VideoMaker.h"

namespace fs = std::filesystem;
using namespace makecontent;

namespace {

const char* kUsage =
    "Usage:\n"
    "  make-content assets --manifest FILE --out DIR [--only KINDS] [--jobs N]\n"
    "      makes the manifest's assets into DIR (resources/sprites, resources/sounds, streaming);\n"
    "      KINDS is a comma-separated subset of fonts,pictures,voices,effects,songs,videos\n"
    "  make-content assemble --manifest FILE --content DIR --assets DIR --out DIR\n"
    "      copies the tracked content and the assets into DIR and gives the manifest's\n"
    "      prefabs their generated sprites\n";

// Serves both as the default when `--only` is absent and as the list its parts are checked
// against.
const std::set<std::string> kKinds{"fonts", "pictures", "voices", "effects", "songs", "videos"};

// A usage fault: exit code 2 with the message and the usage text.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The parsed command line; `values` is keyed by option name without the leading dashes.
struct Options {
    std::string command;
    std::map<std::string, std::string> values;

    // Fetches a required option. The error it throws reaches `main`, which adds the usage text and
    // exits with 2.
    std::string need(const std::string& key) const {
        auto it = values.find(key);
        if (it == values.end()) {
            throw UsageError(command + " needs --" + key);
        }
        return it->second;
    }
};

// `allowed` maps each command to the option names it accepts, so an option of one command is
// refused for the other.
Options parse(int argc, char** argv, const std::map<std::string, std::set<std::string>>& allowed) {
    Options o;
    if (argc < 2) {
        throw UsageError("no command");
    }
    o.command = argv[1];
    auto known = allowed.find(o.command);
    if (known == allowed.end()) {
        throw UsageError("unknown command '" + o.command + "'");
    }
    // Options come in pairs: the loop checks the name, and the `++i` below consumes its value.
    // "--jobs 4" is stored as "4" under "jobs".
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0 || !known->second.count(arg.substr(2))) {
            throw UsageError("unknown option '" + arg + "'");
        }
        if (i + 1 >= argc) {
            throw UsageError(arg + " needs a value");
        }
        // The value is taken as it stands, even when it begins with "--". When an option is
        // repeated, the last one wins.
        o.values[arg.substr(2)] = argv[++i];
    }
    return o;
}

std::set<std::string> kinds(const Options& o) {
    auto it = o.values.find("only");
    if (it == o.values.end()) {
        return kKinds;
    }
    std::set<std::string> out;
    std::istringstream parts(it->second);
    // An empty part, as in "voices,,songs", is refused like any unknown kind, while a repeated
    // kind is merged by the set.
    for (std::string kind; std::getline(parts, kind, ',');) {
        if (!kKinds.count(kind)) {
            throw UsageError("--only: unknown kind '" + kind + "'");
        }
        out.insert(kind);
    }
    return out;
}

int jobs(const Options& o) {
    auto it = o.values.find("jobs");
    if (it == o.values.end()) {
        // `hardware_concurrency` may return 0 when the number is unknown, so at least one job is
        // used.
        return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    try {
        size_t used = 0;
        int n = std::stoi(it->second, &used);
        // `stoi` stops at the first character that isn't a digit, so `used` must cover the whole
        // text: "8x" parses as 8 with used = 1 of 2 and is refused.
        if (used == it->second.size() && n >= 1 && n <= 256) {
            return n;
        }
    } catch (const std::exception&) {
    }
    // Reached both by numbers out of range and by text that made `stoi` throw.
    throw UsageError("--jobs takes a number from 1 to 256");
}

// Builds in stages: options and manifest are read first, so a mistake there leaves the disk
// untouched. Then fonts are copied and the tool jobs are collected, the jobs run alongside the
// picture drawing, and the finished folder takes the place of the old one.
int makeAssets(const Options& o) {
    auto started = std::chrono::steady_clock::now();
    std::set<std::string> wanted = kinds(o);
    int threads = jobs(o);
    fs::path out = fs::absolute(o.need("out"));
    Manifest manifest = Manifest::Load(o.need("manifest"));
    // Everything is made beside the output folder and replaces it only when complete.
    fs::path staging = out.string() + ".partial";
    // Lies inside the staging folder, so it has to be removed before that folder becomes the
    // output.
    fs::path work = staging / ".work";
    // Clears what an earlier run that failed may have left behind.
    fs::remove_all(staging);
    fs::create_directories(work);

    // `pictures` keeps a reference to `glyphs`, so `glyphs` must be declared first and outlive it.
    GlyphRenderer glyphs(manifest.emojiFont, manifest.textFont);
    PictureMaker pictures(glyphs);
    size_t made = 0;
    if (wanted.count("fonts")) {
        for (const auto& f : manifest.packagedFonts) {
            fs::path target =
                staging / "resources" / (f.id + fs::path(f.file).extension().string());
            // The error code forms don't throw, so the failure can be reported with the font's id
            // and file.
            std::error_code ec;
            fs::create_directories(target.parent_path(), ec);
            if (ec || !fs::copy_file(f.file, target, ec)) {
                throw std::runtime_error("font " + f.id + ": " + f.file + " cannot be copied");
            }
        }
        made += manifest.packagedFonts.size();
    }
    // Collecting a job already writes its input, such as the text of a voice or the card of a
    // video. The tools themselves start only once the list is complete.
    std::vector<Job> list;
    SoundMaker sounds(staging, work);
    if (wanted.count("voices")) {
        for (const auto& v : manifest.voices) {
            list.push_back(sounds.voice(v));
        }
    }
    if (wanted.count("effects")) {
        for (const auto& e : manifest.effects) {
            list.push_back(sounds.effect(e));
        }
    }
    if (wanted.count("songs")) {
        for (const auto& s : manifest.songs) {
            list.push_back(sounds.song(s));
        }
    }
    if (wanted.count("videos")) {
        VideoMaker videos(pictures, staging, work);
        for (const auto& v : manifest.videos) {
            try {
                list.push_back(videos.video(v));
            } catch (const std::exception& e) {
                // Adds the entry's name, since the inner message may not tell which video it
                // concerns.
                throw std::runtime_error("video " + v.file + ": " + e.what());
            }
        }
    }
    // The tools run while this thread draws the pictures. Should a picture fail, the future
    // still waits for the tools before the fault is reported.
    auto running = std::async(std::launch::async, [&] { return JobRunner::run(list, threads); });
    // Until `running.get()` returns, the other thread reads `list` by reference, so nothing here
    // may change it. The video cards were drawn earlier, which leaves `pictures` to this thread
    // alone.
    if (wanted.count("pictures")) {
        for (const auto& p : manifest.pictures) {
            try {
                pictures.make(p, staging);
            } catch (const std::exception& e) {
                throw std::runtime_error("picture " + p.id + ": " + e.what());
            }
        }
        made += manifest.pictures.size();
    }
    // Waits for the tools, and rethrows here if the runner itself threw.
    auto failures = running.get();
    // Returning before the swap keeps the previous output as it was and leaves the staging folder
    // with its logs for inspection.
    if (!failures.empty()) {
        for (const auto& f : failures) {
            std::cerr << "make-content: " << f << '\n';
        }
        std::cerr << "make-content: " << failures.size() << " of " << list.size()
                  << " sounds and videos failed; the work files are in " << work << '\n';
        return 1;
    }
    made += list.size();
    // The order matters: work files go first so that they don't end up in the output, and the old
    // folder must be gone because a rename can't replace a directory that has content.
    fs::remove_all(work);
    fs::remove_all(out);
    fs::rename(staging, out);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char took[32];
    std::snprintf(took, sizeof took, "%.1f", seconds);
    std::cout << "make-content: " << made << " assets in " << out.string() << " (" << took
              << " s)\n";
    return 0;
}

// All four options are read before the assembler starts, so a forgotten one is reported before
// anything is copied.
int assemble(const Options& o) {
    fs::path out = fs::absolute(o.need("out"));
    fs::path tracked = fs::absolute(o.need("content")), assets = fs::absolute(o.need("assets"));
    Manifest manifest = Manifest::Load(o.need("manifest"));
    ContentAssembler::assemble(manifest, tracked, assets, out);
    std::cout << "make-content: content in " << out.string() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Help counts only as the sole argument; otherwise `parse` would treat it as an unknown
    // command.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    try {
        Options o = parse(argc, argv,
                          {{"assets", {"manifest", "out", "only", "jobs"}},
                           {"assemble", {"manifest", "content", "assets", "out"}}});
        // `parse` has let through only the two commands in the table, so anything but "assets" is
        // "assemble". A third command would need its own case here.
        return o.command == "assets" ? makeAssets(o) : assemble(o);
    } catch (const UsageError& e) {
        // `UsageError` is also a `std::exception`, so its handler has to come before the general
        // one. Faults in the command line or manifest exit with 2, other failures with 1, and only
        // a command line fault prints the usage text.
        std::cerr << "make-content: " << e.what() << '\n' << kUsage;
        return 2;
    } catch (const ManifestError& e) {
        std::cerr << "make-content: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "make-content: " << e.what() << '\n';
        return 1;
    }
}
