#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine::testing {

// One line of a run script.
struct ScriptCommand {
    std::string verb;
    std::vector<std::string> args;
    std::string rest;  // everything after the verb, for texts with spaces
    int line = 0;
};

// Plays a run script between frames. Commands: `wait S`, `frames N`, `until-scene NAME [S]`,
// `click X Y` (screen pixels, bottom-left origin), `click-object PATH`, `down-object PATH`,
// `up`, `key NAME`, `expect-scene NAME`, `expect-log TEXT`, `screenshot FILE`, `quit`.
// Blank lines and lines starting with '#' are skipped. A failed expectation ends the run.
class ScriptPlayer {
public:
    // Parses a script; throws std::runtime_error naming the line of an unknown command.
    static std::vector<ScriptCommand> parse(const std::string& text);

    explicit ScriptPlayer(std::vector<ScriptCommand> commands);
    // Called once per frame, before the tick: performs the commands due now.
    void beforeFrame();
    // Call for every log line of the run (any thread) so expect-log can see it.
    void noteLog(const std::string& message);
    bool finished() const { return next_ >= commands_.size() && !waiting(); }
    bool quitRequested() const { return quit_; }
    // The failure that ended the script, if any.
    const std::optional<std::string>& failure() const { return failure_; }
    // Screenshot requests are handed to whoever draws.
    std::vector<std::string> takeScreenshotRequests();

private:
    bool waiting() const;
    void run(const ScriptCommand& c);
    void fail(const ScriptCommand& c, const std::string& why);

    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    double waitUntil_ = -1;
    int framesLeft_ = 0;
    std::string untilScene_;
    double untilSceneLimit_ = 0;
    bool releaseNextFrame_ = false;
    KeyCode pendingKeyUp_ = KeyCode::None;
    mutable std::mutex logMutex_;
    bool quit_ = false;
    std::optional<std::string> failure_;
    std::vector<std::string> logs_;
    std::vector<std::string> screenshots_;
};

}  // namespace engine::testing
