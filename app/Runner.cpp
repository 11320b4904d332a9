#include "app/Runner.h"

#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/FrameTimes.h"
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
#include "engine/render/Screenshot.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/ScriptPlayer.h"
#include "src/Modules.h"
#include "src/shell/AndroidInit.h"

namespace nuv {
namespace fs = std::filesystem;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// Exit code of a run that could not start (arguments, script, trace or first scene).
constexpr int kCannotStart = 2;
// Exit code of a run whose script found a failed expectation.
constexpr int kScriptFailed = 1;

// Ctrl-C and termination end the run in order (quitting event, pending writes). The handler
// goes after the first signal, so a second one ends a run that no longer reaches its loop.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);
void onSignal(int) {
    interrupted = true;
}

void catchTermination() {
    interrupted = false;
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

std::string findContent(const Options& o) {
    if (!o.contentDir.empty()) {
        return o.contentDir;
    }
    if (const char* env = std::getenv("NUV_CONTENT_DIR")) {
        return env;
    }
    return "content";
}

// A log listener for as long as the object lives.
class LogSubscription {
  public:
    explicit LogSubscription(engine::LogListener listener)
        : token_(engine::LogStream::add(std::move(listener))) {}
    ~LogSubscription() { engine::LogStream::remove(token_); }
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;

  private:
    int token_;
};

// Why a run could not start; printed as the run's last word.
struct CannotStart {
    std::string message;
};

// One run of the product: set-up in named steps, the frame loop, and the orderly end.
class Session {
  public:
    explicit Session(const Options& options) : o_(options), content_(findContent(options)) {}

    int run() {
        catchTermination();
        try {
            openFrameTimes();
            configurePlatform();
            openTrace();
            loadScript();
            loadProject();
            requestFirstScene();
            openWindow();
            installInput();
            frameTimes_->mark("ready");
        } catch (const CannotStart& e) {
            std::cerr << "nuv: " << e.message << '\n';
            return kCannotStart;
        }
        loop();
        return finish();
    }

  private:
    void configurePlatform() {
        engine::Application::setContentPath(content_);
        if (!o_.dataDir.empty()) {
            engine::Application::setPersistentDataPath(o_.dataDir);
        }
        engine::Application::setCommandLineArgs(o_.productArgs);
        engine::Time::useManualClock(o_.fast);
        if (o_.seed) {
            engine::Random::InitState(*o_.seed);
        }
        engine::Screen::setSize(o_.fullscreen ? 1920 : o_.windowWidth,
                                o_.fullscreen ? 1080 : o_.windowHeight);
        engine::Screen::fullScreen(o_.fullscreen);
    }

    void openFrameTimes() {
        frameTimes_ = std::make_unique<FrameTimes>(o_.frameTimes);
        if (!frameTimes_->ok()) {
            throw CannotStart{"cannot write the frame times file " + o_.frameTimes};
        }
        frameTimes_->mark("run");
    }

    void openTrace() {
        if (o_.trace.empty()) {
            return;
        }
        trace_ = std::make_unique<TraceWriter>(o_.trace);
        if (!trace_->ok()) {
            throw CannotStart{"cannot write the trace file " + o_.trace};
        }
        TraceSystemEvents(*trace_);
    }

    void loadScript() {
        if (o_.script.empty()) {
            return;
        }
        std::string text;
        if (!engine::ReadWholeFile(o_.script, text)) {
            throw CannotStart{"cannot read script " + o_.script};
        }
        try {
            script_ = std::make_unique<engine::testing::ScriptPlayer>(
                engine::testing::ScriptPlayer::parse(text));
        } catch (const std::runtime_error& e) {
            throw CannotStart{o_.script + ": " + e.what()};
        }
        auto* player = script_.get();
        scriptLogs_.emplace([player](const std::string& m, const std::string&, engine::LogType) {
            player->noteLog(m);
        });
    }

    void loadProject() {
        project_.load(content_ + "/project.json");
        project_.apply();
        engine::SortingLayer::setLayers(project_.sortingLayers);
        NuvUtils::registerModules();
        engine::SceneFile::registerFolder(content_ + "/scenes");
    }

    void requestFirstScene() {
        firstScene_ = o_.scene.empty() ? project_.firstScene : o_.scene;
        if (firstScene_.empty()) {
            std::string why = "No first scene: set \"firstScene\" in " + content_ +
                              "/project.json or pass --scene";
            engine::Debug::LogError(why);
            throw CannotStart{why};
        }
        watchFirstSceneLoader();
        // The platform switches analytics off before any scene loads.
        NuvUtils::AndroidInit::DisableAnalytcs();
        {
            // An unknown name is refused at once; the refusal says why.
            std::string refusal;
            LogSubscription errors(
                [&refusal](const std::string& m, const std::string&, engine::LogType type) {
                    if (type == engine::LogType::Error && refusal.empty()) {
                        refusal = m;
                    }
                });
            engine::SceneManager::LoadScene(firstScene_);
            if (!engine::SceneManager::switchPending()) {
                throw CannotStart{refusal.empty() ? "the first scene cannot be loaded" : refusal};
            }
        }
    }

    // A scene file's loader reports its errors and leaves the scene empty, which is no way to
    // begin: the first scene is built through a builder that keeps the loader's error, so
    // the run can end with it.
    void watchFirstSceneLoader() {
        std::string file = content_ + "/scenes/" + firstScene_ + ".json";
        if (!engine::SceneManager::hasScene(firstScene_) || !fs::exists(file)) {
            return;
        }
        engine::SceneManager::registerScene(
            firstScene_, [this, file, name = firstScene_](engine::Scene& scene) {
                try {
                    engine::SceneFile::loadInto(scene, file);
                } catch (const std::exception& e) {
                    if (firstSceneError_.empty()) {
                        firstSceneError_ = "Scene '" + name + "' failed to load: " + e.what();
                    }
                    throw;
                }
            });
    }

    // After the first frame: the first scene is active, or the run cannot go on.
    bool firstSceneShown() {
        if (firstSceneError_.empty() && engine::SceneManager::activeSceneName() == firstScene_) {
            return true;
        }
        std::cerr << "nuv: the first scene cannot be shown: "
                  << (firstSceneError_.empty() ? "it did not become active" : firstSceneError_)
                  << '\n';
        return false;
    }

    void openWindow() {
        if (o_.headless) {
            return;
        }
        engine::render::WindowOptions window;
        window.title = project_.productName;
        window.width = o_.windowWidth;
        window.height = o_.windowHeight;
        window.fullscreen = o_.fullscreen;
        window.vsync = true;
        std::string error;
        engine::render::WindowBackend* opened = engine::render::openWindow(window, &error);
        windowed_ = opened != nullptr;
        if (!windowed_) {
            engine::Debug::LogWarning("No window (" + error + "); running headless");
            return;
        }
        if (opened->vsync()) {
            followRefresh(opened->refreshRate());
        }
    }

    // Presenting waits for the display's refresh, which paces the frames. The loop still
    // sleeps through most of a refresh interval first, so a driver that claims to wait and
    // does not cannot spin the processor.
    void followRefresh(int refreshRate) {
        double hz = refreshRate > 0 ? refreshRate : 60.0;
        interval_ = 0.75 / hz;
    }

    void installInput() {
        engine::Engine::get().inputStep = [windowed = windowed_] {
            if (windowed && !engine::render::pumpWindowEvents()) {
                engine::Application::Quit();
            }
            engine::Input::beginFrame();
        };
    }

    // Why the loop stops before the next frame, if it does.
    bool limitReached() const {
        if (engine::Application::quitRequested() || interrupted) {
            return true;
        }
        if (o_.frames && frames_ >= *o_.frames) {
            return true;
        }
        return o_.seconds && engine::Time::unscaledTime() >= *o_.seconds;
    }

    // Real time: frames paced at 60 a second (or by the display's refresh in a window that
    // waits for it), each lasting what really passed; the first frame comes at once.
    float paceFrame() {
        using Clock = std::chrono::steady_clock;
        if (o_.fast) {
            return kFrame;
        }
        auto now = Clock::now();
        if (!lastFrame_) {
            lastFrame_ = now;
            return kFrame;
        }
        auto due = *lastFrame_ + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(interval_));
        std::this_thread::sleep_until(due);
        now = Clock::now();
        float delta = std::min(0.1f, std::chrono::duration<float>(now - *lastFrame_).count());
        lastFrame_ = now;
        return delta;
    }

    void loop() {
        engine::Engine& engine = engine::Engine::get();
        while (!limitReached()) {
            // The script starts once the first scene is there, so its first line can check it.
            if (script_ && frames_ > 0) {
                script_->beforeFrame();
                if (script_->quitRequested()) {
                    // A screenshot asked for just before quit shows the last drawn frame.
                    saveRequestedScreenshots();
                    return;
                }
            }
            float delta = paceFrame();
            frameTimes_->frameBegins();
            engine.tick(delta);
            ++frames_;
            frameTimes_->frameEnds(frames_);
            saveRequestedScreenshots();
            if (frames_ == 1 && !firstSceneShown()) {
                firstSceneFailed_ = true;
                return;
            }
        }
        if (script_) {
            script_->runEnded();
        }
    }

    std::string screenshotPath(const std::string& file) const {
        if (o_.screenshotDir.empty() || fs::path(file).is_absolute()) {
            return file;
        }
        return (fs::path(o_.screenshotDir) / file).string();
    }

    void saveRequestedScreenshots() {
        if (!script_) {
            return;
        }
        for (const auto& file : script_->takeScreenshotRequests()) {
            engine::render::saveScreenshot(screenshotPath(file));
        }
    }

    int finish() {
        if (!o_.screenshotDir.empty()) {
            engine::render::saveScreenshot(screenshotPath("final.png"));
        }
        engine::Application::notifyQuitting();
        int code = engine::Application::exitCode();
        if (firstSceneFailed_) {
            code = kCannotStart;
        } else if (script_ && script_->failure()) {
            std::cerr << "nuv: " << *script_->failure() << '\n';
            code = kScriptFailed;
        }
        engine::Engine::get().shutdown();
        return code;
    }

    const Options& o_;
    std::string content_;
    engine::ProjectSettings project_;
    std::unique_ptr<FrameTimes> frameTimes_;
    std::unique_ptr<TraceWriter> trace_;
    std::unique_ptr<engine::testing::ScriptPlayer> script_;
    std::optional<LogSubscription> scriptLogs_;
    std::string firstScene_;
    std::string firstSceneError_;
    bool firstSceneFailed_ = false;
    bool windowed_ = false;
    // The shortest time from one frame's start to the next one's, in seconds.
    double interval_ = kFrame;
    long frames_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};
}  // namespace

int Run(const Options& o) {
    return Session(o).run();
}

}  // namespace nuv
