#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/testing/Gesture.h"

namespace engine::testing {

// One line of a run script, checked when the script is read.
struct ScriptCommand {
    std::string verb;
    std::vector<std::string> args;
    std::string rest;  // everything after the verb, for texts with spaces
    int line = 0;
    // What the line names: an object path, a scene, a text, a file or a key.
    std::string subject;
    // Its numbers in order (seconds, frames, screen pixels, wheel steps).
    std::vector<double> numbers;
};

// Plays a run script between frames. Commands:
//   wait S, frames N, until-scene NAME [S] (30 s by default),
//   click X Y (screen pixels, bottom-left origin), click-object PATH, down-object PATH, up,
//   move X Y, hover-object PATH, drag X1 Y1 X2 Y2 [S], drag-object PATH X Y [S] (0.5 s by
//   default), scroll DY (wheel steps, > 0 away from the user), type TEXT, key NAME,
//   expect-scene NAME, expect-log TEXT, screenshot FILE, quit.
// A PATH may be written in double quotes ("Main Camera"), which drag-object needs when the
// path holds spaces. Blank lines and lines starting with '#' are skipped. A gesture takes its
// frames (a click two, a drag one per step); the next line runs in the frame after it. A failed
// expectation ends the run, and so does a run that ends while an until-scene waits or before
// an expectation was checked.
class ScriptPlayer {
  public:
    // Longest wait, time-out or drag a script may ask for, in seconds.
    static constexpr double kMaxSeconds = 1e6;

    // Parses a script; throws std::runtime_error naming the line of an unknown command, a
    // missing or extra argument or a number out of range.
    static std::vector<ScriptCommand> parse(const std::string& text);

    explicit ScriptPlayer(std::vector<ScriptCommand> commands);
    // Called once per frame, before the tick: performs the commands due now.
    void beforeFrame();
    // Call for every log line of the run (any thread) so expect-log can see it.
    void noteLog(const std::string& message);
    // Call when the run stops for another reason than the script (time or frame limit, a
    // signal, the product quitting): what was still expected becomes the failure.
    void runEnded();
    bool finished() const { return next_ >= commands_.size() && !waiting(); }
    bool quitRequested() const { return quit_; }
    // The failure that ended the script, if any.
    const std::optional<std::string>& failure() const { return failure_; }
    // Screenshot requests are handed to whoever draws.
    std::vector<std::string> takeScreenshotRequests();

  private:
    bool waiting() const;
    bool waitOver();
    bool awaitingScene();
    void run(const ScriptCommand& c);
    void runPointer(const ScriptCommand& c);
    void runExpectation(const ScriptCommand& c);
    void startGesture(Gesture::Frames frames);
    void queueNextInputFrame();
    bool seenLog(const std::string& text) const;
    void fail(const ScriptCommand& c, const std::string& why);

    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    double waitUntil_ = -1;
    long long framesLeft_ = 0;
    std::optional<ScriptCommand> untilScene_;
    double untilSceneLimit_ = 0;
    std::deque<std::vector<InputEvent>> inputFrames_;
    bool inputThisFrame_ = false;
    mutable std::mutex logMutex_;
    bool quit_ = false;
    std::optional<std::string> failure_;
    std::vector<std::string> logs_;
    std::vector<std::string> screenshots_;
};

}  // namespace engine::testing
