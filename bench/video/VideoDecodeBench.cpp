// Decoding speed of the video player's decoder on a 720p H.264 + AAC file, beside the ffmpeg
// command line decoding the same file to nothing (`ffmpeg -i F -f null -`). Both decode every
// picture and the sound track with FFmpeg's automatic thread count; the player's decoder also
// converts each picture to RGBA, which is the work it exists for.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/video/VideoDecoder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

struct Decoded {
    int frames = 0;
    double seconds = 0;
};

// Opens the file and takes every picture and all sound as fast as the decoder gives them.
Decoded decodeWithPlayerDecoder() {
    auto start = std::chrono::steady_clock::now();
    engine::VideoDecoder decoder(NUV_BENCH_VIDEO, {});
    if (!decoder.waitUntilOpened(30s) || decoder.status() != engine::VideoDecoder::Status::Ready) {
        throw std::runtime_error("cannot open " + std::string(NUV_BENCH_VIDEO) + ": " +
                                 decoder.errorMessage());
    }
    Decoded result;
    engine::VideoFrame frame;
    engine::AudioChunk sound;
    while (decoder.waitForFrame(30s) && !decoder.finished()) {
        while (decoder.takeAudio(sound, 1e9)) {
        }
        if (decoder.takeFrame(frame)) {
            ++result.frames;
            benchmark::DoNotOptimize(frame.rgba.data());
        }
        if (decoder.status() == engine::VideoDecoder::Status::Failed) {
            throw std::runtime_error(decoder.errorMessage());
        }
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// Runs the ffmpeg command line and returns the real time of its decoding loop, as its
// -benchmark line reports it ("bench: utime=...s stime=...s rtime=...s").
double runCli() {
    char log[] = "/tmp/nuv-bench-ffmpeg-XXXXXX";
    int fd = mkstemp(log);
    if (fd < 0) {
        throw std::runtime_error("no temporary file");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {NUV_FFMPEG_CLI, "-nostdin", "-hide_banner",
                                     "-benchmark",   "-i",       NUV_BENCH_VIDEO,
                                     "-f",           "null",     "-"};
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        close(fd);
        unlink(log);
        throw std::runtime_error("ffmpeg did not run");
    }
    std::string text(1 << 16, 0);
    ssize_t n = pread(fd, text.data(), text.size(), 0);
    close(fd);
    unlink(log);
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    auto at = text.find("rtime=");
    if (at == std::string::npos) {
        throw std::runtime_error("no -benchmark line from ffmpeg");
    }
    return std::stod(text.substr(at + 6));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_PlayerDecoder720p(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        Decoded d = decodeWithPlayerDecoder();
        frames = d.frames;
        state.SetIterationTime(d.seconds);
    }
    state.counters["frames"] = frames;
    state.counters["fps"] =
        benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PlayerDecoder720p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// The player's decoder and the command line in turns, so that both see the same machine load;
// the ratio is of the medians.
void BM_PlayerDecoderVersusCli720p(benchmark::State& state) {
    std::vector<double> player;
    std::vector<double> cli;
    int frames = 0;
    for (auto _ : state) {
        Decoded d = decodeWithPlayerDecoder();
        frames = d.frames;
        player.push_back(d.seconds);
        cli.push_back(runCli());
        state.SetIterationTime(d.seconds + cli.back());
    }
    double playerFps = frames / median(player);
    double cliFps = frames / median(cli);
    state.counters["player_fps"] = playerFps;
    state.counters["cli_fps"] = cliFps;
    state.counters["ratio"] = playerFps / cliFps;
}
BENCHMARK(BM_PlayerDecoderVersusCli720p)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5);

}  // namespace
