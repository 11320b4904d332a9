/*
 * Decodes short tone recordings and compares the result with known figures, first by calling the
 * decoder directly, then by resource path. The parameterized test runs one set of checks over each
 * format: channel count, rate, length, peak and pitch. The loading fixture places files under the
 * harness's content directory, where Resources finds them, and reads failures back from the
 * harness's log. Direct decoding hands its failure reason back through a string instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClipDecoder.h"
#include "engine/audio/Module.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::audiotest::fixture;

namespace {

struct DecodeCase {
    const char* file;
    int channels;
    int frequency;
    float length;
    float lengthTolerance;  // lossy codecs pad or trim a few milliseconds
    float peak;             // the ffmpeg tone peaks at 1/8 of full scale; -3 dB when upmixed
};

// Takes one DecodeCase per run, so a new format needs only another row in the instantiation below.
class AudioClipDecoding : public ::testing::TestWithParam<DecodeCase> {};

// Sign changes of the first channel: a 440 Hz tone has 880 a second, whatever the format.
int zeroCrossings(const AudioClip& clip) {
    int crossings = 0;
    const auto& pcm = clip.data();
    // Samples are interleaved, so stepping by the channel count stays on the first channel. Zero
    // counts as positive: -0.1, 0, 0.1 gives one crossing, not two. A clip of fewer than two
    // samples gives 0.
    for (long i = 1; i < clip.samples(); ++i) {
        float a = pcm[static_cast<size_t>((i - 1) * clip.channels())];
        float b = pcm[static_cast<size_t>(i * clip.channels())];
        crossings += (a < 0) != (b < 0) ? 1 : 0;
    }
    return crossings;
}

TEST_P(AudioClipDecoding, ReadsFormatLengthAndSamples) {
    const DecodeCase& c = GetParam();
    std::string error;
    auto clip = AudioClipDecoder::Decode(fixture(c.file), "tone", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_NEAR(clip->length(), c.length, c.lengthTolerance);
    // samples() counts per channel while data() holds every channel's values: half a second of
    // stereo at 48000 Hz is 24000 samples but 48000 values.
    EXPECT_EQ(clip->data().size(),
              static_cast<size_t>(clip->samples()) * static_cast<size_t>(c.channels));
    float peak = 0;
    for (float s : clip->data()) {
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_NEAR(peak, c.peak, 0.01f);
    // Expects about 880 crossings for one second and 440 for half a second. The margin of 8 equals
    // roughly 9 ms of tone, so a wrong pitch or a long silent stretch fails.
    EXPECT_NEAR(zeroCrossings(*clip), 880 * clip->length(), 8);
    if (c.channels == 2) {
        // Both channels carry the same tone.
        EXPECT_NEAR(clip->data()[1000], clip->data()[1001], 1e-3f);
    }
}

// The stereo peak is 0.125 lowered by 3 dB: 0.125 * 0.7071 = 0.0884.
INSTANTIATE_TEST_SUITE_P(Formats, AudioClipDecoding,
                         ::testing::Values(DecodeCase{"tone.wav", 1, 44100, 1.0f, 1e-4f, 0.125f},
                                           DecodeCase{"tone.ogg", 2, 48000, 0.5f, 0.01f, 0.0884f},
                                           DecodeCase{"tone.mp3", 1, 22050, 0.75f, 0.06f, 0.125f}),
                         [](const auto& info) {
                             // GoogleTest allows no dot in a test name, so "tone.wav" becomes
                             // "wav"; the extensions must therefore stay distinct.
                             std::string name = info.param.file;
                             return name.substr(name.find('.') + 1);
                         });

class AudioClipLoading : public ::testing::Test {
  protected:
    void SetUp() override { audio::registerModule(); }

    // Takes the path with its extension, unlike Resources::Load, and creates the folders so the
    // caller can write there at once.
    std::string resource(const std::string& relative) {
        auto path = std::filesystem::path(h.contentDir()) / "resources" / relative;
        std::filesystem::create_directories(path.parent_path());
        return path.string();
    }
    void writeBytes(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // a load reads them.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    engine::testing::Harness h;
};

TEST_F(AudioClipLoading, ResourcesLoadEveryFormatByPathWithoutExtension) {
    for (const char* name : {"tone.wav", "tone.ogg", "tone.mp3"}) {
        // extension() keeps its dot, so "tone.wav" is copied to "sounds/wav.wav". Copied under
        // their own names, all three would share the path "sounds/tone".
        auto ext = std::filesystem::path(name).extension().string();
        std::filesystem::copy_file(fixture(name), resource("sounds/" + ext.substr(1) + ext));
    }
    auto wav = Resources::Load<AudioClip>("sounds/wav");
    auto ogg = Resources::Load<AudioClip>("sounds/ogg");
    auto mp3 = Resources::Load<AudioClip>("sounds/mp3");
    ASSERT_TRUE(wav && ogg && mp3);
    EXPECT_EQ(wav->name(), "wav");
    EXPECT_NEAR(wav->length(), 1.0f, 1e-4f);
    EXPECT_NEAR(ogg->length(), 0.5f, 0.01f);
    EXPECT_NEAR(mp3->length(), 0.75f, 0.06f);
    // Cached: the same clip comes back.
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/wav"), wav);
    EXPECT_EQ(h.logs().messages(LogType::Error).size(), 0u);
}

TEST_F(AudioClipLoading, BadFilesGiveOneErrorWithPathAndReasonAndNoClip) {
    std::string full;
    {
        std::ifstream in(fixture("tone.wav"), std::ios::binary);
        full.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Twenty bytes end inside the WAV header, before any sample data.
    const Case cases[] = {
        {"garbage.wav", std::string(4096, '\x5a')},
        {"empty.ogg", ""},
        {"header-only.wav", full.substr(0, 20)},
        {"text.mp3", "this is not a sound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's error, so the count below belongs to this file alone.
        h.logs().clear();
        std::string path = resource(std::string("bad/") + c.name);
        writeBytes(path, c.bytes);
        std::string stem = std::filesystem::path(c.name).stem().string();
        EXPECT_FALSE(Resources::Load<AudioClip>("bad/" + stem));
        auto errors = h.logs().messages(LogType::Error);
        // Fatal because errors[0] is read next; a failure here also ends the remaining cases.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Cannot load audio clip " + path + ": "), std::string::npos)
            << errors[0];
        // FFmpeg's own reason follows the path.
        EXPECT_GT(errors[0].size(), std::string("Cannot load audio clip " + path + ": ").size());
    }
}

TEST(AudioClipDecoder, MissingFileReportsFFmpegsReason) {
    std::string error;
    EXPECT_FALSE(AudioClipDecoder::Decode("/no/such/file.wav", "x", error));
    // The whole string is compared: a direct call gives the bare reason, without the path prefix
    // seen in the logged message.
    EXPECT_EQ(error, "No such file or directory");
}

TEST(AudioClipDecoder, VideoWithSoundTrackGivesItsSound) {
    std::string error;
    auto clip = AudioClipDecoder::Decode(fixture("clip.mp4"), "clip", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_NEAR(clip->length(), 2.0f, 0.05f);
}

}  // namespace
