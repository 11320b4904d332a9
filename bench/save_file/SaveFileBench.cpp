// A settings-sized save file: flush (encrypt, write every copy atomically) and load (read,
// decrypt, parse), on the phone's back-ends and on the desktop's.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "src/data/SaveFile.h"
#include "src/data/StandaloneSaveFileIO.h"

namespace {
namespace fs = std::filesystem;
using NuvUtils::Data::SaveFile;
using NuvUtils::Data::StandaloneSaveFileIO;

// The process id in the name keeps two benchmark processes running at once from deleting or
// reading each other's files.
fs::path folder() {
    return fs::temp_directory_path() / ("nuv_bench_save_" + std::to_string(getpid()));
}

// Gives each benchmark an empty data folder, its own settings file and a forced platform. It must
// run before a SaveFile is made, and tearDown must follow once the last one is gone.
void setUp(engine::Platform platform) {
    engine::Statics::resetAll();
    // Clears whatever an earlier run with the same process id left, so no old save file can be
    // loaded.
    fs::remove_all(folder());
    fs::create_directories(folder() / "content");
    std::ofstream(folder() / "content" / "settings.json") << "{\"saveFileKey\": \"b3nchK3y\"}";
    engine::Application::setPersistentDataPath((folder() / "data").string());
    engine::Application::setDocumentsPath((folder() / "documents").string());
    engine::Application::setContentPath((folder() / "content").string());
    engine::Application::overridePlatform(platform);
    engine::Debug::setConsoleSink(false);
}

void tearDown() {
    engine::Statics::resetAll();
    fs::remove_all(folder());
}

// The sixteen settings the product writes on first start.
void fill(SaveFile& save) {
    save.Set("RESOLUTION", "1920x1080");
    save.Set("BACKGROUND_VOLUME", 1.0f);
    // The flush benchmarks overwrite this value on every pass.
    save.Set("SFX_VOLUME", 0.8f);
    save.Set("VOICE_VOLUME", 0.9f);
    save.Set("MOVIE_VOLUME", 1.0f);
    // BM_SettingsLoadPhone reads this value back after each load.
    save.Set("QUALITY", 2);
    save.Set("PLAYED_INTRO", false);
    save.Set("GGS_ASK_STATE", true);
    save.Set("GGS_AUTO_LOGIN", false);
    save.Set("VERSION", 11);
    save.Set("PROMPT_FOR_UPDATE", true);
    save.Set("ACCEPTED_PRIVACY_POLICY", false);
    save.Set("OFFLINE_VIDEO", false);
    save.Set("MOBILE_VIDEO_LOAD_MODE", 0);
    save.Set("ANDROID_VIDEO_API", 0);
    save.Set("WINDOWS_VIDEO_API", "FORCE_MF_HW");
}

// One flush of the settings and one load of them, as a settings change followed by a restart.
void flushAndLoad(benchmark::State& state, engine::Platform platform) {
    setUp(platform);
    auto save = std::make_unique<SaveFile>("Product", "settings");
    fill(*save);
    float volume = 0;
    for (auto _ : state) {
        // Steps from 0.01 up past 0.9, then drops to 0 and climbs again. Two passes in a row
        // therefore never write the same value, and each flush has a real change to store.
        volume = volume > 0.9f ? 0.0f : volume + 0.01f;
        save->Set("SFX_VOLUME", volume);
        save->Flush();
        // The wait is inside the timed loop, so the result covers finished writes, and the load
        // below doesn't race with a write still under way.
        StandaloneSaveFileIO::WaitForPendingWrites();
        // A new object on each pass makes the load start from the stored files, not from what the
        // first object holds in memory.
        SaveFile loaded("Product", "settings");
        benchmark::DoNotOptimize(loaded["SFX_VOLUME"].AsFloat());
    }
    // The save is held by pointer so that it can be destroyed here, before tearDown resets the
    // statics and deletes its folder.
    save.reset();
    tearDown();
}

void BM_SettingsFlushAndLoadPhone(benchmark::State& state) {
    flushAndLoad(state, engine::Platform::Android);
}
BENCHMARK(BM_SettingsFlushAndLoadPhone)->Unit(benchmark::kMillisecond);

void BM_SettingsFlushAndLoadDesktop(benchmark::State& state) {
    flushAndLoad(state, engine::Platform::Linux);
}
BENCHMARK(BM_SettingsFlushAndLoadDesktop)->Unit(benchmark::kMillisecond);

// Writes the settings once, outside the timing, then measures only building a SaveFile and reading
// one value.
void BM_SettingsLoadPhone(benchmark::State& state) {
    setUp(engine::Platform::Android);
    {
        // The inner scope destroys the writer before the first timed load.
        SaveFile save("Product", "settings");
        fill(save);
        save.Flush();
    }
    for (auto _ : state) {
        SaveFile loaded("Product", "settings");
        benchmark::DoNotOptimize(loaded["QUALITY"].AsInt());
    }
    tearDown();
}
BENCHMARK(BM_SettingsLoadPhone)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// A flush alone, without waiting for the desktop's background write.
void flushOnly(benchmark::State& state, engine::Platform platform) {
    setUp(platform);
    auto save = std::make_unique<SaveFile>("Product", "settings");
    fill(*save);
    // Drains outstanding writes so that the first timed flush starts with none pending.
    StandaloneSaveFileIO::WaitForPendingWrites();
    float volume = 0;
    for (auto _ : state) {
        volume = volume > 0.9f ? 0.0f : volume + 0.01f;
        save->Set("SFX_VOLUME", volume);
        save->Flush();
        // The wait is left out of the measured time but still happens, so background writes can't
        // pile up from pass to pass and slow later flushes.
        state.PauseTiming();
        StandaloneSaveFileIO::WaitForPendingWrites();
        state.ResumeTiming();
    }
    save.reset();
    tearDown();
}
void BM_SettingsFlushPhone(benchmark::State& state) {
    flushOnly(state, engine::Platform::Android);
}
BENCHMARK(BM_SettingsFlushPhone)->Unit(benchmark::kMillisecond);
// With the wait untimed, this shows how long a flush holds up the calling thread.
void BM_SettingsFlushDesktopMainThread(benchmark::State& state) {
    flushOnly(state, engine::Platform::Linux);
}
BENCHMARK(BM_SettingsFlushDesktopMainThread)->Unit(benchmark::kMillisecond);
}  // namespace
