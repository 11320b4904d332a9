/*
 * Drives the engine from a test, one tick at a time. Construction points the application paths at
 * a temporary folder and switches to the manual clock, and from then on waits and scripted input
 * alike advance the engine through step(). Gestures go through play(), which queues one frame's
 * events before each tick. Object actions first turn a path into a screen point, then use the same
 * gestures. The engine and its statics are shared by the whole process, so two harnesses must not
 * be alive together.
 */
#include "engine/testing/Harness.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScreenLocator.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine::testing {

namespace fs = std::filesystem;

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)) {
    Statics::resetAll();
    // mkdtemp replaces the X's in place, so it needs this writable string, which then holds the
    // real folder name.
    std::string tmpl = (fs::temp_directory_path() / "nuv-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    root_ = tmpl;
    for (const char* sub : {"data", "content", "documents", "appdata"}) {
        fs::create_directories(fs::path(root_) / sub);
    }
    fs::create_directories(fs::path(root_) / "content" / "resources");
    fs::create_directories(fs::path(root_) / "content" / "streaming");
    Application::setPersistentDataPath(dataDir());
    Application::setContentPath(options_.contentDir.empty() ? contentDir() : options_.contentDir);
    Application::setDocumentsPath(documentsDir());
    Application::setApplicationDataPath(appDataDir());
    Time::useManualClock(true);
    // The variable only has to exist; its value is not looked at.
    Debug::setConsoleSink(!options_.quietConsole || std::getenv("NUV_TEST_VERBOSE"));
    logs_ = std::make_unique<LogCapture>();
}

Harness::~Harness() {
    // Shutdown comes first so that messages logged by objects being destroyed are still captured.
    // The capture then unregisters its listener before the statics are reset.
    Engine::get().shutdown();
    logs_.reset();
    Statics::resetAll();
    Debug::setConsoleSink(true);
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::string Harness::dataDir() const {
    return root_ + "/data";
}
// Stays the temporary folder even when options_.contentDir points the engine elsewhere.
std::string Harness::contentDir() const {
    return root_ + "/content";
}
std::string Harness::documentsDir() const {
    return root_ + "/documents";
}
std::string Harness::appDataDir() const {
    return root_ + "/appdata";
}

void Harness::step() {
    Engine& engine = Engine::get();
    // Installed only when no hook is set, so a test's own input step is kept.
    if (!engine.inputStep) {
        engine.inputStep = [] { Input::beginFrame(); };
    }
    engine.tick(options_.frameSeconds);
}

void Harness::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        step();
    }
}

void Harness::runFor(float seconds) {
    // Counted from the current clock reading; zero or negative seconds run no frame.
    float end = Time::time() + seconds;
    // The same slack as the engine's waits: a frame whose clock reads `end` counts.
    while (Time::time() + 1e-4f < end) {
        step();
    }
}

bool Harness::runUntil(const std::function<bool()>& predicate, float limitSeconds) {
    float end = Time::unscaledTime() + limitSeconds;
    // The predicate is tested before the limit, so a condition already true costs no frame and one
    // met by the last frame still counts.
    while (!predicate()) {
        if (Time::unscaledTime() >= end) {
            return false;
        }
        step();
    }
    return true;
}

bool Harness::runUntilInRealTime(const std::function<bool()>& predicate, double realSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        step();
        // Gives the threads being waited for a chance to run between frames.
        std::this_thread::yield();
    }
    return true;
}

void Harness::registerScene(const std::string& name, SceneBuilder builder) {
    SceneManager::registerScene(name, std::move(builder));
}

void Harness::loadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    // The step carries out the load requested above, so the caller gets the scene active.
    step();
}

void Harness::play(const Gesture::Frames& frames) {
    // Each inner list costs one step, even an empty one, so a click takes two.
    for (const auto& frame : frames) {
        for (const auto& event : frame) {
            Input::queue(event);
        }
        step();
    }
}

void Harness::pointerDown(Vector2 screen) {
    play(Gesture::press(screen));
}

void Harness::pointerUp(Vector2 screen) {
    play(Gesture::release(screen));
}

void Harness::click(Vector2 screen) {
    play(Gesture::click(screen));
}

namespace {
// Empty both when no object has this path and when it has no place on screen.
std::optional<Vector2> onScreen(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go ? ScreenLocator::locate(*go) : std::nullopt;
}
}  // namespace

// The point is located once, before the press, and is not updated if the object moves. True means
// the click was played, not that anything reacted to it.
bool Harness::clickObject(const std::string& path) {
    auto point = onScreen(path);
    if (point) {
        click(*point);
    }
    return point.has_value();
}

void Harness::movePointer(Vector2 screen) {
    play(Gesture::move(screen));
}

bool Harness::hoverObject(const std::string& path) {
    auto point = onScreen(path);
    if (point) {
        movePointer(*point);
    }
    return point.has_value();
}

void Harness::drag(Vector2 from, Vector2 to, float seconds) {
    // At 1/60 s a frame, 0.5 seconds becomes 30 moves, or 32 steps with press and release.
    play(Gesture::drag(from, to, Gesture::framesFor(seconds, options_.frameSeconds)));
}

bool Harness::dragObject(const std::string& path, Vector2 to, float seconds) {
    auto point = onScreen(path);
    if (point) {
        drag(*point, to, seconds);
    }
    return point.has_value();
}

void Harness::pressKey(KeyCode key) {
    play(Gesture::key(key));
}

void Harness::typeText(const std::string& text) {
    play(Gesture::type(text));
}

void Harness::scroll(Vector2 steps) {
    play(Gesture::scroll(steps));
}

}  // namespace engine::testing
