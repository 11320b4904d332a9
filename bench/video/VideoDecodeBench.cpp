// Decoding speed of the video player's decoder on a 720p H.264 + AAC file, beside the ffmpeg
// command line decoding the same file to nothing (`ffmpeg -i F -f null -`). Both decode every
// picture and the sound track with FFmpeg's automatic thread count; the player's decoder also
// converts each picture to RGBA, the work it exists for, which the command line does not do.
//
// Wall-clock rates depend on what else the machine runs, so the comparison also gives CPU time
// per picture (all threads), which is what decides the rate on a machine with few cores.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/video/VideoDecoder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// One decoding of the file: pictures, real time and CPU time of the decoding loop.
struct Run {
    int frames = 0;
    double seconds = 0;
    double cpuSeconds = 0;
};

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Opens the file and takes every picture and all sound as fast as the decoder gives them. The
// clocks start once the file is open, as the command line's do (its -benchmark figures start
// after the input has been opened and probed).
Run decodeWithPlayerDecoder() {
    engine::VideoDecoder decoder(NUV_BENCH_VIDEO, {});
    if (!decoder.waitUntilOpened(30s) || decoder.status() != engine::VideoDecoder::Status::Ready) {
        throw std::runtime_error("cannot open " + std::string(NUV_BENCH_VIDEO) + ": " +
                                 decoder.errorMessage());
    }
    auto start = std::chrono::steady_clock::now();
    double cpuStart = processCpuSeconds();
    Run run;
    engine::VideoFrame frame;
    engine::AudioChunk sound;
    while (decoder.waitForFrame(30s) && !decoder.finished()) {
        while (decoder.takeAudio(sound, 1e9)) {
        }
        if (decoder.takeFrame(frame)) {
            ++run.frames;
            benchmark::DoNotOptimize(frame.rgba.data());
        }
        if (decoder.status() == engine::VideoDecoder::Status::Failed) {
            throw std::runtime_error(decoder.errorMessage());
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = processCpuSeconds() - cpuStart;
    return run;
}

// The value after `key` in ffmpeg's "bench: utime=1.0s stime=0.1s rtime=0.2s" line.
double benchField(const std::string& text, const std::string& key) {
    auto at = text.find("bench: utime=");
    at = at == std::string::npos ? at : text.find(key, at);
    if (at == std::string::npos) {
        throw std::runtime_error("no -benchmark line from ffmpeg");
    }
    return std::stod(text.substr(at + key.size()));
}

// Runs the ffmpeg command line (no shell) and reads the real and CPU time of its decoding
// loop from its -benchmark line.
Run runCli(int frames) {
    char log[] = "/tmp/nuv-bench-ffmpeg-XXXXXX";
    int fd = mkstemp(log);
    if (fd < 0) {
        throw std::runtime_error("no temporary file");
    }
    unlink(log);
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
        throw std::runtime_error("ffmpeg did not run");
    }
    std::string text(1 << 16, '\0');
    ssize_t n = pread(fd, text.data(), text.size(), 0);
    close(fd);
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    Run run;
    run.frames = frames;
    run.seconds = benchField(text, "rtime=");
    run.cpuSeconds = benchField(text, "utime=") + benchField(text, "stime=");
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_PlayerDecoder720p(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        Run run = decodeWithPlayerDecoder();
        frames = run.frames;
        state.SetIterationTime(run.seconds);
    }
    state.counters["frames"] = frames;
    state.counters["fps"] =
        benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PlayerDecoder720p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// The player's decoder and the command line in turns, so that both see the same machine load;
// rates and ratios are of the medians.
void BM_PlayerDecoderVersusCli720p(benchmark::State& state) {
    std::vector<double> playerTime, playerCpu, cliTime, cliCpu;
    int frames = 0;
    for (auto _ : state) {
        Run player = decodeWithPlayerDecoder();
        Run cli = runCli(player.frames);
        frames = player.frames;
        playerTime.push_back(player.seconds);
        playerCpu.push_back(player.cpuSeconds);
        cliTime.push_back(cli.seconds);
        cliCpu.push_back(cli.cpuSeconds);
        state.SetIterationTime(player.seconds + cli.seconds);
    }
    double playerFps = frames / median(playerTime);
    double cliFps = frames / median(cliTime);
    state.counters["player_fps"] = playerFps;
    state.counters["cli_fps"] = cliFps;
    state.counters["ratio"] = playerFps / cliFps;
    state.counters["player_cpu_ms"] = 1000 * median(playerCpu) / frames;
    state.counters["cli_cpu_ms"] = 1000 * median(cliCpu) / frames;
    state.counters["cpu_ratio"] = median(cliCpu) / median(playerCpu);
}
BENCHMARK(BM_PlayerDecoderVersusCli720p)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5);

}  // namespace
