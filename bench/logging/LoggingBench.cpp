// Logging throughput: entries a second through the registry into the general log file, with
// each entry's call stack, from one thread and from eight; beside it, when installed, spdlog
// writing entries of the same length to a file and flushing every entry (each entry handed to
// the operating system before the call returns, as our log files require).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "src/logging/DefaultLogger.h"
#include "src/logging/NUVLogger.h"
#include "src/logging/StackTrace.h"

#include <algorithm>

namespace {
namespace fs = std::filesystem;
using NuvUtils::Common::Logging::DefaultLogger;
using NuvUtils::Common::Logging::NUVLogger;

fs::path folder() {
    return fs::temp_directory_path() / ("nuv_bench_logging_" + std::to_string(getpid()));
}

// A registry writing to a fresh folder; with `consoleToo` the console logger stays registered
// (its output sink off), else only the file logger is left.
void setUp(bool consoleToo) {
    engine::Statics::resetAll();
    fs::remove_all(folder());
    engine::Application::setPersistentDataPath(folder().string());
    engine::Debug::setConsoleSink(false);
    NUVLogger::Init();
    if (!consoleToo) {
        NUVLogger::RemoveLogger<DefaultLogger>();
    }
}

void tearDown() {
    engine::Statics::resetAll();
    fs::remove_all(folder());
}

// The call stack of a caller a few frames deep, as in the program.
__attribute__((noinline)) void logOne(int64_t i) {
    NUVLogger::Log("Loaded chapter action list entry " + std::to_string(i), "SAVE_FILE");
}
__attribute__((noinline)) void caller(int64_t i) {
    logOne(i);
}

void BM_GeneralFileOnly(benchmark::State& state) {
    if (state.thread_index() == 0) {
        setUp(false);
    }
    int64_t i = 0;
    for (auto _ : state) {
        caller(i++);
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        tearDown();
    }
}
BENCHMARK(BM_GeneralFileOnly)->Threads(1)->Threads(8)->UseRealTime();

void BM_ConsoleAndGeneralFile(benchmark::State& state) {
    if (state.thread_index() == 0) {
        setUp(true);
    }
    int64_t i = 0;
    for (auto _ : state) {
        caller(i++);
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        tearDown();
    }
}
BENCHMARK(BM_ConsoleAndGeneralFile)->Threads(1)->Threads(8)->UseRealTime();

// Messages written straight to the engine console and captured into the file.
void BM_CapturedConsoleMessage(benchmark::State& state) {
    if (state.thread_index() == 0) {
        setUp(true);
    }
    int64_t i = 0;
    for (auto _ : state) {
        engine::Debug::LogWarning("Engine warning " + std::to_string(i++));
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        tearDown();
    }
}
BENCHMARK(BM_CapturedConsoleMessage)->Threads(1)->UseRealTime();

}  // namespace

namespace {
// The stack capture alone (unwinding, and symbols from the per-thread caches).
void BM_StackCapture(benchmark::State& state) {
    size_t lines = 0;
    for (auto _ : state) {
        std::string stack = NuvUtils::Common::Logging::StackTrace::Current();
        lines = static_cast<size_t>(std::count(stack.begin(), stack.end(), '\n')) + 1;
        benchmark::DoNotOptimize(stack);
    }
    state.counters["frames"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StackCapture);
}  // namespace

#ifdef NUV_BENCH_SPDLOG
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

namespace {
std::shared_ptr<spdlog::logger>& spdlogLogger() {
    static std::shared_ptr<spdlog::logger> logger;
    return logger;
}

// Each entry carries as many bytes as one of ours: the message and a call stack's text (taken
// once; spdlog has no stacks of its own).
__attribute__((noinline)) std::string stackOfCaller() {
    return NuvUtils::Common::Logging::StackTrace::Current();
}

void BM_SpdlogFlushEveryEntry(benchmark::State& state) {
    static std::string stack;
    if (state.thread_index() == 0) {
        stack = stackOfCaller();
        fs::remove_all(folder());
        fs::create_directories(folder());
        spdlogLogger() = spdlog::basic_logger_mt("bench", (folder() / "spdlog.log").string(), true);
        spdlogLogger()->flush_on(spdlog::level::trace);
    }
    int64_t i = 0;
    for (auto _ : state) {
        spdlogLogger()->info("Loaded chapter action list entry {}\n{}\n", i++, stack);
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        spdlog::drop("bench");
        spdlogLogger().reset();
        fs::remove_all(folder());
    }
}
BENCHMARK(BM_SpdlogFlushEveryEntry)->Threads(1)->Threads(8)->UseRealTime();

// spdlog as it is usually run: entries buffered by the file, written when the buffer fills.
void BM_SpdlogBuffered(benchmark::State& state) {
    static std::string stack;
    if (state.thread_index() == 0) {
        stack = stackOfCaller();
        fs::remove_all(folder());
        fs::create_directories(folder());
        spdlogLogger() = spdlog::basic_logger_mt("bench", (folder() / "spdlog.log").string(), true);
    }
    int64_t i = 0;
    for (auto _ : state) {
        spdlogLogger()->info("Loaded chapter action list entry {}\n{}\n", i++, stack);
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        spdlogLogger()->flush();
        spdlog::drop("bench");
        spdlogLogger().reset();
        fs::remove_all(folder());
    }
}
BENCHMARK(BM_SpdlogBuffered)->Threads(1)->Threads(8)->UseRealTime();
}  // namespace
#endif
