#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/Gesture.h"
#include "engine/testing/LogCapture.h"

namespace engine::testing {

// A fresh engine for one test: class-wide state reset, temporary folders for every path,
// the manual clock (1/60 s a frame), scripted pointer and keys, and log capture. The
// destructor shuts the engine down (OnDestroy runs) and resets everything again.
class Harness {
  public:
    struct Options {
        float frameSeconds = 1.0f / 60.0f;
        // Content folder; empty: a temporary folder (tests that need the sample product
        // pass its path).
        std::string contentDir;
        bool quietConsole = true;
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;

    // One frame.
    void step();
    void runFrames(int frames);
    // Frames until `seconds` of game time have passed.
    void runFor(float seconds);
    // Frames until the predicate holds; false when `limitSeconds` pass first.
    bool runUntil(const std::function<bool()>& predicate, float limitSeconds = 10);
    // Frames until the predicate holds, for work on other threads (file writes, transfers)
    // that the manual clock does not pace; false after `realSeconds` of wall-clock time.
    bool runUntilInRealTime(const std::function<bool()>& predicate, double realSeconds = 20);

    // Registers a scene built in C++ and loads it (returns once it is active).
    void registerScene(const std::string& name, SceneBuilder builder);
    void loadScene(const std::string& name);

    // Temporary folders: root, persistent data, content, documents, application data.
    const std::string& root() const { return root_; }
    std::string dataDir() const;
    std::string contentDir() const;
    std::string documentsDir() const;
    std::string appDataDir() const;

    LogCapture& logs() { return *logs_; }

    // Pointer (the mouse): press and release at a screen point (bottom-left origin), one
    // frame each.
    void pointerDown(Vector2 screen);
    void pointerUp(Vector2 screen);
    void click(Vector2 screen);
    // Clicks the screen centre of an object (collider or UI rectangle); false when the
    // object is missing or has no screen shape.
    bool clickObject(const std::string& path);
    // Moves the pointer to a screen point (one frame); it stays there.
    void movePointer(Vector2 screen);
    // Moves the pointer over the screen centre of an object (one frame); false as clickObject.
    bool hoverObject(const std::string& path);
    // Presses at `from`, moves to `to` in even steps over `seconds` (one a frame) and
    // releases there in the frame after.
    void drag(Vector2 from, Vector2 to, float seconds = 0.5f);
    // Drags from the screen centre of an object to a screen point; false as clickObject.
    bool dragObject(const std::string& path, Vector2 to, float seconds = 0.5f);
    // Key down in one frame, up in the next.
    void pressKey(KeyCode key);
    // Types characters (UTF-8) in one frame, as the keyboard's text input gives them; the
    // focused input field takes them.
    void typeText(const std::string& text);
    // Turns the mouse wheel by `steps` in one frame (y > 0: away from the user).
    void scroll(Vector2 steps);
    // Plays scripted input, one frame of events per frame.
    void play(const Gesture::Frames& frames);

  private:
    Options options_;
    std::string root_;
    std::unique_ptr<LogCapture> logs_;
};

}  // namespace engine::testing
