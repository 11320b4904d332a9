/*
 * Runs the assets command of the content tool and checks what it makes by decoding the results
 * with the engine's own picture, sound and video readers. The main suite makes one tiny manifest
 * twice, once per suite, and its tests only read those two folders. The fault tests each use their
 * own scratch folder. They separate exit code 2, for a bad manifest or command line caught before
 * work starts, from exit code 1, for a tool that fails during the work.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "ToolRun.h"
#include "engine/audio/AudioClipDecoder.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoDecoder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// One asset of each kind, small enough to make in a moment.
const char* kTinyManifest = R"({
  "fonts": {"packaged": [
    {"id": "Fonts & Materials/Sans SDF",
     "file": "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"}]},
  "pictures": [
    {"id": "test/dot", "size": [40, 30], "pixelsPerUnit": 20, "pivot": [0.5, 0],
     "layers": [{"shape": "circle", "center": [20, 15], "radius": 9.5, "color": "#ff0000"}]},
    {"id": "test/face", "size": [64, 64],
     "layers": [{"emoji": "🦊", "center": [32, 32], "size": 60}]},
    {"id": "label", "size": [120, 40],
     "layers": [{"text": "Bravo", "center": [60, 20], "size": 20, "color": "#ffffff"}]},
    {"id": "label", "folder": "book1", "size": [8, 8],
     "layers": [{"shape": "fill", "color": "#ffffff"}]}
  ],
  "voices": [{"id": "salut", "text": "Salut! Ce faci?"}],
  "effects": [{"id": "beep", "sox": ["synth", "0.3", "sine", "440"]}],
  "songs": [{"id": "tune", "tempo": 120, "wave": "sine", "notes": "C4:1 E4:1 R:1 G4:1"},
            {"id": "hymn", "resource": "Songs/cap1", "notes": "C4:1"}],
  "videos": [{"file": "c1i1.mp4", "title": "Jocul 1", "emoji": "🎮", "seconds": 1, "tone": 440,
              "size": [320, 180], "top": "#204080", "bottom": "#204080"}]
})";

// Every file below a folder, by path relative to it.
std::map<std::string, std::string> filesBelow(const std::string& dir) {
    // The map keeps paths sorted, so the result can be compared with a sorted list whatever order
    // the directory is walked in.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file()) {
            out[fs::relative(e.path(), dir).string()] = ReadFile(e.path().string());
        }
    }
    return out;
}

// Two runs of the tiny manifest, made once for the whole suite.
class MakeContent : public ::testing::Test {
  protected:
    // Making sounds and video is slow compared with the checks, so both runs happen once and their
    // results are shared through static members.
    static void SetUpTestSuite() {
        dir = std::make_unique<ScratchDir>();
        std::string manifest = dir->write("manifest.json", kTinyManifest);
        first = ToolRun::makeContent({"assets", "--manifest", manifest, "--out", *dir / "one"});
        // The second run is limited to one job, so equal bytes also show that the number of
        // parallel jobs does not affect the result.
        second = ToolRun::makeContent(
            {"assets", "--manifest", manifest, "--out", *dir / "two", "--jobs", "1"});
    }
    // Releases the folder when the suite ends instead of leaving it to the destruction of static
    // objects.
    static void TearDownTestSuite() { dir.reset(); }

    void SetUp() override {
        // A failed run ends each test here with the tool's own output, before missing files can
        // cause confusing follow-on errors.
        ASSERT_EQ(first.exitCode, 0) << first.output;
        ASSERT_EQ(second.exitCode, 0) << second.output;
    }

    static std::string out(const std::string& file) { return *dir / ("one/" + file); }
    // The check inside is non-fatal because GoogleTest's ASSERT macros cannot be used in a
    // function that returns a value. Callers therefore assert on the returned pointer before using
    // it.
    static std::shared_ptr<engine::AudioClip> sound(const std::string& file) {
        std::string error;
        auto clip = engine::AudioClipDecoder::Decode(out(file), file, error);
        EXPECT_TRUE(clip) << file << ": " << error;
        return clip;
    }
    // Works like sound(): a failure is recorded with the decoder's message, and the caller must
    // still check for null.
    static std::shared_ptr<engine::Texture2D> picture(const std::string& file) {
        std::string error;
        auto texture = engine::Texture2D::FromFile(out(file), &error);
        EXPECT_TRUE(texture) << file << ": " << error;
        return texture;
    }

    static std::unique_ptr<ScratchDir> dir;
    static ToolRun first, second;
};
std::unique_ptr<ScratchDir> MakeContent::dir;
ToolRun MakeContent::first, MakeContent::second;

TEST_F(MakeContent, PutsEveryAssetWhereTheEngineLooksAndNothingElse) {
    // The list is in byte order, capitals before small letters, to match the sorted map. The
    // picture dot has a settings file because its entry gives pixelsPerUnit and a pivot; the
    // others give neither and have none. The folder book1 replaces the default sprites folder, and
    // the hymn's resource path replaces sounds/songs.
    std::vector<std::string> expected{"resources/Fonts & Materials/Sans SDF.ttf",
                                      "resources/Songs/cap1.wav",
                                      "resources/book1/label.png",
                                      "resources/sounds/effects/beep.wav",
                                      "resources/sounds/songs/tune.wav",
                                      "resources/sounds/voices/salut.wav",
                                      "resources/sprites/label.png",
                                      "resources/sprites/test/dot.png",
                                      "resources/sprites/test/dot.sprite.json",
                                      "resources/sprites/test/face.png",
                                      "streaming/c1i1.mp4"};
    std::vector<std::string> made;
    for (const auto& [name, bytes] : filesBelow(*dir / "one")) {
        made.push_back(name);
    }
    EXPECT_EQ(made, expected);
    // The temporary folder must be gone once the run has succeeded.
    EXPECT_FALSE(fs::exists(*dir / "one.partial"));
}

TEST_F(MakeContent, PackagedFontIsTheFontFileItself) {
    EXPECT_EQ(ReadFile(out("resources/Fonts & Materials/Sans SDF.ttf")),
              ReadFile("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
}

TEST_F(MakeContent, SecondRunGivesTheSameBytes) {
    auto one = filesBelow(*dir / "one"), two = filesBelow(*dir / "two");
    // Equal counts are needed first, since the loop walks the first run's files and would miss
    // extra ones in the second.
    ASSERT_EQ(one.size(), two.size());
    for (const auto& [name, bytes] : one) {
        // Compared inside EXPECT_TRUE so that a mismatch prints the file name instead of the whole
        // binary content. A name missing from the second run reads as an empty string and so
        // differs from a file with content.
        EXPECT_TRUE(two[name] == bytes) << name << " differs between runs";
    }
}

TEST_F(MakeContent, PicturesHaveTheirSizeShapesAndSpriteSettings) {
    auto dot = picture("resources/sprites/test/dot.png");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->width(), 40);
    EXPECT_EQ(dot->height(), 30);
    // The circle's centre, where the colour must be pure, opaque red.
    engine::Color centre = dot->GetPixel(20, 15);
    EXPECT_NEAR(centre.r, 1, 0.01);
    EXPECT_NEAR(centre.g, 0, 0.01);
    EXPECT_NEAR(centre.a, 1, 0.01);
    // This pixel lies about 22 units from the centre at (20, 15), well beyond the radius of 9.5.
    EXPECT_EQ(dot->GetPixel(2, 2).a, 0);  // outside the circle
    // The edge is smoothed: a pixel the rim cuts is partly covered.
    float rim = dot->GetPixel(29, 15).a;
    // The rim crosses this row at x = 20 + 9.5 = 29.5, the middle of pixel 29, so its coverage
    // should be near one half. The limits reject a hard edge, which would give 0 or 1.
    EXPECT_GT(rim, 0.2f);
    EXPECT_LT(rim, 0.8f);
    auto settings = nlohmann::json::parse(ReadFile(out("resources/sprites/test/dot.sprite.json")));
    EXPECT_EQ(settings["pixelsPerUnit"], 20);
    EXPECT_EQ(settings["pivot"], nlohmann::json::parse("[0.5, 0.0]"));

    auto face = picture("resources/sprites/test/face.png");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->width(), 64);
    EXPECT_EQ(face->GetPixel(32, 32).a, 1);  // the emoji fills the middle
    // A corner outside the emoji stays transparent, so the picture has no background.
    EXPECT_EQ(face->GetPixel(0, 63).a, 0);
    // Red must clearly exceed blue here; a glyph drawn in one grey tone would have equal channels.
    engine::Color fur = face->GetPixel(32, 40);
    EXPECT_GT(fur.r, fur.b + 0.3f) << "the fox is drawn in colour";

    auto label = picture("resources/sprites/label.png");
    ASSERT_TRUE(label);
    int inked = 0;
    // Counts the opaque pixels along the row at half height, which passes through the text. More
    // than ten are enough to show that letters were drawn, without depending on exact glyph
    // shapes.
    for (int x = 0; x < label->width(); ++x) {
        inked += label->GetPixel(x, 20).a > 0.5f;
    }
    EXPECT_GT(inked, 10);
    EXPECT_EQ(label->GetPixel(1, 1).a, 0);
}

TEST_F(MakeContent, SoundsHaveTheirLengthsAndFormats) {
    auto beep = sound("resources/sounds/effects/beep.wav");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->channels(), 1);
    EXPECT_EQ(beep->frequency(), 44100);
    // The length comes from the 0.3 given to synth, with 2 milliseconds of tolerance.
    EXPECT_NEAR(beep->length(), 0.3, 0.002);

    // Four beats at 120 a minute, the third a rest.
    auto tune = sound("resources/sounds/songs/tune.wav");
    ASSERT_TRUE(tune);
    // At 120 beats a minute each beat lasts 0.5 seconds, so four beats make 2.0. C4 fills 0 to
    // 0.5, E4 0.5 to 1.0, the rest 1.0 to 1.5 and G4 1.5 to 2.0.
    EXPECT_NEAR(tune->length(), 2.0, 0.01);
    // Finds the highest absolute sample between two times. Seconds become indices by multiplying
    // by 44100, so 0.1 starts at sample 4410; this relies on one channel at that rate.
    auto loudest = [&](double from, double to) {
        float peak = 0;
        for (long i = static_cast<long>(from * 44100); i < static_cast<long>(to * 44100); ++i) {
            peak = std::max(peak, std::abs(tune->data()[i]));
        }
        return peak;
    };
    // The windows stay clear of the beat boundaries, so the start or end of a note cannot affect
    // the result. The first and third windows fall inside C4 and G4, the second inside the rest.
    EXPECT_GT(loudest(0.1, 0.4), 0.3f);
    EXPECT_LT(loudest(1.05, 1.45), 0.001f);
    EXPECT_GT(loudest(1.6, 1.9), 0.3f);

    auto voice = sound("resources/sounds/voices/salut.wav");
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->channels(), 1);
    // Wide limits, because the exact length of spoken text depends on the speech engine; they
    // still catch an empty or runaway recording.
    EXPECT_GT(voice->length(), 0.5f);
    EXPECT_LT(voice->length(), 4.0f);
}

TEST_F(MakeContent, VideoIsATitleCardWithATone) {
    // One decoding thread: FFmpeg's frame threads synchronise inside uninstrumented libraries,
    // which ThreadSanitizer builds would report.
    engine::VideoDecoder::Options options;
    options.threads = 1;
    engine::VideoDecoder decoder(out("streaming/c1i1.mp4"), options);
    // Decoding happens in the background, so the test waits for opening to finish, for at most ten
    // seconds, before it reads the status.
    ASSERT_TRUE(decoder.waitUntilOpened(10s));
    ASSERT_EQ(decoder.status(), engine::VideoDecoder::Status::Ready) << decoder.errorMessage();
    engine::VideoStreamInfo info = decoder.info();
    EXPECT_EQ(info.width, 320);
    EXPECT_EQ(info.height, 180);
    // The container's length may differ slightly from the requested second because of whole frames
    // and audio packets.
    EXPECT_NEAR(info.length, 1.0, 0.1);
    EXPECT_TRUE(info.hasAudio);

    std::vector<engine::VideoFrame> frames;
    // Collects frames until the decoder is finished or a wait runs out. A frame is stored just
    // when takeFrame hands one over, and the Failed check keeps a broken stream from holding the
    // loop.
    while (decoder.waitForFrame(10s) && !decoder.finished()) {
        engine::VideoFrame f;
        if (decoder.takeFrame(f)) {
            frames.push_back(std::move(f));
        }
        if (decoder.status() == engine::VideoDecoder::Status::Failed) {
            break;
        }
    }
    // Also guarantees that the middle and front frames used below exist.
    ASSERT_GE(frames.size(), 24u);
    // The card's colour in the middle of the video, faded in from black at the start.
    const auto& middle = frames[frames.size() / 2];
    // Top and bottom colours are both #204080, so the background is flat and the first pixel can
    // stand for it. The tolerance of 10 allows for rounding in lossy compression and colour
    // conversion.
    EXPECT_NEAR(middle.rgba[0], 0x20, 10);
    EXPECT_NEAR(middle.rgba[1], 0x40, 10);
    EXPECT_NEAR(middle.rgba[2], 0x80, 10);
    // Blue ends at 0x80, so a first frame below 0x20 has less than a quarter of the final
    // brightness, as a fade from black requires.
    EXPECT_LT(frames.front().rgba[2], 0x20);
}

// Manifest faults stop the run before anything is made, naming the entry and the fault.
TEST(MakeContentFaults, ManifestFaultsAreNamed) {
    struct Case {
        const char* manifest;
        const char* message;
    };
    // Each manifest holds one fault, and the message gives the path to it: list name, index, the
    // entry's id in brackets once that is known to be good, then the key. The duplicate case
    // collides because a picture without a folder goes to sprites, so "a" and "a" in folder
    // "sprites" are both sprites/a. Names that step out of the output folder with ".." are refused
    // in ids, folders and resource paths alike.
    const Case cases[] = {
        {R"({"pictures": [{"id": "../up", "size": [4, 4], "layers": []}]})",
         "pictures[0].id: '../up' is not a name"},
        {R"({"pictures": [{"id": "a", "folder": "../x", "size": [4, 4], "layers": []}]})",
         "pictures[0] (a).folder: '../x' is not a name"},
        {R"({"pictures": [{"id": "a", "size": [4, 4], "layers": []},
                          {"id": "a", "folder": "sprites", "size": [4, 4], "layers": []}]})",
         "pictures: 'sprites/a' appears twice"},
        {R"({"pictures": [{"id": "a", "size": [4, 4], "layers": [{"shape": "star"}]}]})",
         "pictures[0] (a).layers[0]: unknown shape 'star'"},
        {R"({"pictures": [{"id": "a", "size": [4, 4], "layers": [
             {"shape": "fill", "colour": "#ffffff"}]}]})",
         "pictures[0] (a).layers[0]: unknown key 'colour'"},
        {R"({"pictures": [{"id": "a", "size": [4, 4], "layers": [
             {"shape": "fill", "color": "red"}]}]})",
         "pictures[0] (a).layers[0].color: expected a colour"},
        {R"({"pictures": [{"id": "a", "size": [0, 4], "layers": []}]})",
         "pictures[0] (a).size[0]: expected a whole number from 1 to 4096"},
        {R"({"songs": [{"id": "s", "notes": "C4 H4:1"}]})",
         "songs[0] (s).notes: 'H4:1' is not a note"},
        {R"({"songs": [{"id": "s", "resource": "../Songs/cap1", "notes": "C4:1"}]})",
         "songs[0] (s).resource: '../Songs/cap1' is not a name"},
        {R"({"effects": [{"id": "e", "sox": ["-o", "/tmp/x.wav"]}]})",
         "effects[0] (e).sox: expected sox effects starting with synth"},
        {R"({"videos": [{"file": "intro.avi", "title": "t", "seconds": 2, "tone": 440}]})",
         "videos[0].file: 'intro.avi' is not a file name"},
        {R"({"videos": [{"file": "a.mp4", "title": "t", "seconds": 2, "tone": 440,
             "size": [321, 180]}]})",
         "videos[0] (a.mp4).size: expected an even width and height"},
        {R"({"voices": [{"id": "v", "text": "Da"}, {"id": "v", "text": "Nu"}]})",
         "voices: 'v' appears twice"},
        {R"({"prefabs": [{"prefab": "prefabs/P", "sprites": {"A": "sprites/none"}}]})",
         "'sprites/none' is not a picture of this manifest"},
        {R"({"fonts": {"packaged": [{"id": "Fonts/../../x", "file": "/dev/null"}]}})",
         "fonts.packaged[0].id: 'Fonts/../../x' is not a resource path"},
        {R"({"fonts": {"packaged": [{"id": "F", "file": "/a.ttf"}, {"id": "F", "file": "/b.ttf"}]}})",
         "fonts.packaged: 'F' appears twice"},
        {R"({"pictures": [})", "not JSON"},
    };
    // One folder serves all cases, so output left behind by an earlier case would make the later
    // checks fail too.
    ScratchDir dir;
    for (const auto& c : cases) {
        std::string manifest = dir.write("manifest.json", c.manifest);
        auto run = ToolRun::makeContent({"assets", "--manifest", manifest, "--out", dir / "out"});
        EXPECT_EQ(run.exitCode, 2) << c.manifest;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // Even the output folder must not appear, which shows that the manifest is checked before
        // anything is written.
        EXPECT_FALSE(fs::exists(dir / "out"));
    }
}

TEST(MakeContentFaults, FailingToolNamesTheAssetAndKeepsThePreviousOutput) {
    ScratchDir dir;
    std::string good = dir.write(
        "good.json", R"({"effects": [{"id": "ok", "sox": ["synth", "0.1", "sine", "440"]}]})");
    // Fills the output folder with a good result first, so there is something for the failing run
    // to keep.
    ASSERT_EQ(ToolRun::makeContent({"assets", "--manifest", good, "--out", dir / "out"}).exitCode,
              0);
    // Repeats the valid effect and adds one whose wave type sox does not know. The manifest itself
    // passes the checks, so the fault appears when sox runs.
    std::string bad =
        dir.write("bad.json", R"({"effects": [{"id": "ok", "sox": ["synth", "0.1", "sine", "440"]},
                        {"id": "broken", "sox": ["synth", "0.1", "nowave", "440"]}]})");
    auto run = ToolRun::makeContent({"assets", "--manifest", bad, "--out", dir / "out"});
    // Exit code 1, not 2: the input was accepted and the work failed.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("effect broken: sox exited with"), std::string::npos) << run.output;
    // The summary counts both effects, so the failure of one is reported against the total.
    EXPECT_NE(run.output.find("1 of 2 sounds and videos failed"), std::string::npos) << run.output;
    // The file from the first run is still in place, and nothing exists under the name of the
    // effect that failed.
    EXPECT_TRUE(fs::exists(dir / "out/resources/sounds/effects/ok.wav"));
    EXPECT_FALSE(fs::exists(dir / "out/resources/sounds/effects/broken.wav"));
}

TEST(MakeContentFaults, UsageFaultsExitWithTwo) {
    // In order: no command, an unknown command, a missing manifest option, an unknown kind in
    // --only, a job count of zero and an unknown option. In the --only case the valid kind
    // "pictures" does not excuse the unknown one beside it.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"paint"},
        {"assets", "--out", "/tmp/x"},
        {"assets", "--manifest", "m.json", "--out", "/tmp/x", "--only", "pictures,smells"},
        {"assets", "--manifest", "m.json", "--out", "/tmp/x", "--jobs", "0"},
        {"assemble", "--manifest", "m.json", "--colour", "red"},
    };
    for (const auto& args : cases) {
        auto run = ToolRun::makeContent(args);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        // The usage text shows that the run ended because of its arguments.
        EXPECT_NE(run.output.find("Usage:"), std::string::npos) << run.output;
    }
}

}  // namespace
