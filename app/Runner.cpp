#include "app/Runner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "app/SystemTrace.h"
#include "app/TraceWriter.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/ScriptPlayer.h"
#include "src/Modules.h"
#include "src/shell/AndroidInit.h"

namespace nuv {
namespace fs = std::filesystem;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Ctrl-C and termination end the run in order (quitting event, pending writes).
std::atomic<bool> interrupted{false};
void onSignal(int) { interrupted = true; }

std::string findContent(const Options& o) {
    if (!o.contentDir.empty()) {
        return o.contentDir;
    }
    if (const char* env = std::getenv("NUV_CONTENT_DIR")) {
        return env;
    }
    return "content";
}

std::unique_ptr<engine::testing::ScriptPlayer> loadScript(const std::string& path) {
    std::string text;
    if (!engine::ReadWholeFile(path, text)) {
        throw std::runtime_error("cannot read script " + path);
    }
    return std::make_unique<engine::testing::ScriptPlayer>(engine::testing::ScriptPlayer::parse(text));
}
}  // namespace

int Run(const Options& o) {
    std::string content = findContent(o);
    engine::Application::setContentPath(content);
    if (!o.dataDir.empty()) {
        engine::Application::setPersistentDataPath(o.dataDir);
    }
    std::vector<std::string> args = o.productArgs;
    engine::Application::setCommandLineArgs(args);
    engine::Time::useManualClock(o.fast);
    if (o.seed) {
        engine::Random::InitState(*o.seed);
    }
    engine::Screen::setSize(o.fullscreen ? 1920 : o.windowWidth, o.fullscreen ? 1080 : o.windowHeight);
    engine::Screen::fullScreen(o.fullscreen);

    std::unique_ptr<TraceWriter> trace;
    if (!o.trace.empty()) {
        trace = std::make_unique<TraceWriter>(o.trace);
        if (!trace->ok()) {
            std::cerr << "nuv: cannot write the trace file " << o.trace << '\n';
            return 2;
        }
        TraceSystemEvents(*trace);
    }
    std::unique_ptr<engine::testing::ScriptPlayer> script;
    if (!o.script.empty()) {
        script = loadScript(o.script);
        auto* player = script.get();
        engine::LogStream::add([player](const std::string& m, const std::string&, engine::LogType) {
            player->noteLog(m);
        });
    }

    engine::ProjectSettings project;
    project.load(content + "/project.json");
    project.apply();
    engine::SortingLayer::setLayers(project.sortingLayers);
    NuvUtils::registerModules();
    engine::SceneFile::registerFolder(content + "/scenes");
    std::string first = o.scene.empty() ? project.firstScene : o.scene;
    if (first.empty()) {
        engine::Debug::LogError("No first scene: set \"firstScene\" in " + content +
                                "/project.json or pass --scene");
        return 2;
    }
    // The platform switches analytics off before any scene loads.
    NuvUtils::AndroidInit::DisableAnalytcs();
    engine::SceneManager::LoadScene(first);

    bool windowed = false;
    if (!o.headless) {
        engine::render::WindowOptions window;
        window.title = project.productName;
        window.width = o.windowWidth;
        window.height = o.windowHeight;
        window.fullscreen = o.fullscreen;
        window.vsync = false;  // the loop paces frames itself
        std::string error;
        windowed = engine::render::openWindow(window, &error) != nullptr;
        if (!windowed) {
            engine::Debug::LogWarning("No window (" + error + "); running headless");
        }
    }
    auto screenshotPath = [&o](const std::string& file) {
        if (o.screenshotDir.empty() || fs::path(file).is_absolute()) {
            return file;
        }
        return (fs::path(o.screenshotDir) / file).string();
    };

    engine::Engine& engine = engine::Engine::get();
    engine.inputStep = [windowed] {
        if (windowed && !engine::render::pumpWindowEvents()) {
            engine::Application::Quit();
        }
        engine::Input::beginFrame();
    };
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    auto last = start;
    long frames = 0;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!engine::Application::quitRequested() && !interrupted) {
        if (o.frames && frames >= *o.frames) {
            break;
        }
        if (o.seconds && engine::Time::unscaledTime() >= *o.seconds) {
            break;
        }
        if (script) {
            script->beforeFrame();
            if (script->quitRequested()) {
                break;
            }
        }
        float delta = kFrame;
        if (!o.fast) {
            // Real time: pace frames at 60 a second and measure what really passed.
            auto due = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
            std::this_thread::sleep_until(due);
            auto now = Clock::now();
            delta = std::min(0.1f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        engine.tick(delta);
        ++frames;
        if (script) {
            for (const auto& file : script->takeScreenshotRequests()) {
                engine::render::saveScreenshot(screenshotPath(file));
            }
        }
    }
    if (!o.screenshotDir.empty()) {
        engine::render::saveScreenshot(screenshotPath("final.png"));
    }
    engine::Application::notifyQuitting();
    int code = engine::Application::exitCode();
    if (script && script->failure()) {
        std::cerr << "nuv: " << *script->failure() << '\n';
        code = 1;
    }
    engine.shutdown();
    return code;
}

}  // namespace nuv
