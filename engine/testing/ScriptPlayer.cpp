/*
 * Runs a text script of input, waits and checks alongside the engine's frames. parse() validates
 * the whole script up front and leaves each command with its numbers and subject ready for use.
 * beforeFrame() then runs commands in order until one has to wait, and later calls work off that
 * wait before going on. Failures while running are recorded by fail(), which also stops the
 * script, whereas bad script text throws from parse(). When the run is over, runEnded() turns
 * checks that were never reached into a failure.
 */
#include "engine/testing/ScriptPlayer.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScreenLocator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/NumberText.h"

namespace engine::testing {
namespace {
// What a command takes after its verb.
enum class Form {
    Bare,       // nothing
    Seconds,    // S
    Frames,     // N
    SceneWait,  // NAME [S]
    Point,      // X Y
    Drag,       // X1 Y1 X2 Y2 [S]
    Path,       // PATH (the rest of the line)
    PathDrag,   // PATH X Y [S]
    Key,        // NAME
    Text,       // TEXT (the rest of the line)
    Steps,      // DY
};

// `form` selects how readArguments() checks the line, and `usage` is quoted back when the word
// count is wrong.
struct Verb {
    const char* name;
    Form form;
    const char* usage;
};

// A verb added here passes parse() but also needs a branch in run() or runPointer(), and one in
// isExpectation() if leaving it unchecked should fail the run.
constexpr Verb kVerbs[] = {
    {"wait", Form::Seconds, "wait S"},
    {"frames", Form::Frames, "frames N"},
    {"until-scene", Form::SceneWait, "until-scene NAME [S]"},
    {"click", Form::Point, "click X Y"},
    {"click-object", Form::Path, "click-object PATH"},
    {"down-object", Form::Path, "down-object PATH"},
    {"up", Form::Bare, "up"},
    {"move", Form::Point, "move X Y"},
    {"hover-object", Form::Path, "hover-object PATH"},
    {"drag", Form::Drag, "drag X1 Y1 X2 Y2 [S]"},
    {"drag-object", Form::PathDrag, "drag-object PATH X Y [S]"},
    {"scroll", Form::Steps, "scroll DY"},
    {"type", Form::Text, "type TEXT"},
    {"key", Form::Key, "key NAME"},
    {"expect-scene", Form::Text, "expect-scene NAME"},
    {"expect-log", Form::Text, "expect-log TEXT"},
    {"screenshot", Form::Text, "screenshot FILE"},
    {"quit", Form::Bare, "quit"},
};

// The error messages spell these limits out as text, so change both together.
constexpr double kMaxPixels = 1e6;
constexpr double kMaxSteps = 1000;
// Used when the script leaves out the optional seconds, so that later code finds a number in
// either case.
constexpr double kDefaultSceneWait = 30;
constexpr float kDefaultDragSeconds = 0.5f;
// Gestures of a script are timed at the nominal frame rate of a run.
constexpr float kScriptFrameSeconds = 1.0f / 60.0f;

const Verb* findVerb(const std::string& name) {
    for (const Verb& v : kVerbs) {
        if (name == v.name) {
            return &v;
        }
    }
    return nullptr;
}

// For faults in the script's text, before anything has run. Being noreturn, it lets callers use an
// optional value right after their check.
[[noreturn]] void reject(const ScriptCommand& c, const std::string& why) {
    throw std::runtime_error("script line " + std::to_string(c.line) + ": " + why);
}

[[noreturn]] void rejectUsage(const ScriptCommand& c, const Verb& v) {
    reject(c, "'" + c.verb + "' is written '" + v.usage + "'");
}

double seconds(const ScriptCommand& c, const std::string& text) {
    auto v = ReadNumberIn(text, 0, ScriptPlayer::kMaxSeconds);
    if (!v) {
        reject(c, "'" + c.verb + "' takes seconds from 0 to 1000000, not '" + text + "'");
    }
    return *v;
}

// Negative values are allowed, so a script can point outside the screen.
double pixels(const ScriptCommand& c, const std::string& text) {
    auto v = ReadNumberIn(text, -kMaxPixels, kMaxPixels);
    if (!v) {
        reject(c,
               "'" + c.verb + "' takes screen pixels from -1000000 to 1000000, not '" + text + "'");
    }
    return *v;
}

// A quoted path loses its quotes; an unquoted one is the whole text.
std::string unquoted(const std::string& text) {
    // Needs two characters so that a lone quote is not taken as both ends. Only the outer pair
    // goes; spaces inside are kept.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// PATH X Y [S]: the path is the first word, or a quoted text that may hold spaces.
void readPathDrag(ScriptCommand& c, const Verb& v) {
    std::vector<std::string> numbers;
    if (!c.rest.empty() && c.rest.front() == '"') {
        // The next quote ends the path, so a quoted path cannot itself hold one. From "My Box" 10
        // 20 the subject is My Box and the numbers are 10 and 20.
        size_t close = c.rest.find('"', 1);
        if (close == std::string::npos) {
            reject(c, "'" + c.verb + "' has a path without its closing '\"'");
        }
        c.subject = c.rest.substr(1, close - 1);
        std::istringstream words(c.rest.substr(close + 1));
        for (std::string w; words >> w;) {
            numbers.push_back(w);
        }
    } else if (!c.args.empty()) {
        // Without quotes the path is one word, since the words after it must be the numbers.
        c.subject = c.args.front();
        numbers.assign(c.args.begin() + 1, c.args.end());
    }
    if (c.subject.empty() || numbers.size() < 2 || numbers.size() > 3) {
        rejectUsage(c, v);
    }
    // Stored as x, y, seconds. runPointer() reads index 2 without a check, so the default has to
    // fill it.
    c.numbers = {pixels(c, numbers[0]), pixels(c, numbers[1]),
                 numbers.size() > 2 ? seconds(c, numbers[2]) : kDefaultDragSeconds};
}

// Checks a command's arguments against its form and keeps what they say.
void readArguments(ScriptCommand& c, const Verb& v) {
    const auto& a = c.args;
    // Both bounds are inclusive and count the words after the verb.
    auto count = [&](size_t least, size_t most) {
        if (a.size() < least || a.size() > most) {
            rejectUsage(c, v);
        }
    };
    switch (v.form) {
        case Form::Bare:
            if (!a.empty()) {
                reject(c, "'" + c.verb + "' takes no arguments");
            }
            break;
        case Form::Seconds:
            count(1, 1);
            c.numbers = {seconds(c, a[0])};
            break;
        case Form::Frames: {
            count(1, 1);
            auto n = ReadWholeNumberIn(a[0], 0, INT_MAX);
            if (!n) {
                reject(c, "'frames' takes a whole number from 0 to 2147483647, not '" + a[0] + "'");
            }
            // Exact, as a double holds every whole number up to INT_MAX. With 0 nothing is left to
            // wait for and the next line runs in the same frame.
            c.numbers = {static_cast<double>(*n)};
            break;
        }
        case Form::SceneWait:
            count(1, 2);
            c.subject = a[0];
            c.numbers = {a.size() > 1 ? seconds(c, a[1]) : kDefaultSceneWait};
            break;
        case Form::Point:
            count(2, 2);
            c.numbers = {pixels(c, a[0]), pixels(c, a[1])};
            break;
        case Form::Drag:
            count(4, 5);
            // Stored as start x and y, end x and y, then seconds at index 4, which is filled even
            // when the script gives none.
            c.numbers = {pixels(c, a[0]), pixels(c, a[1]), pixels(c, a[2]), pixels(c, a[3]),
                         a.size() > 4 ? seconds(c, a[4]) : kDefaultDragSeconds};
            break;
        case Form::Path:
            // The words only prove that something was written; the path comes from `rest` so that
            // its inner spaces survive.
            count(1, SIZE_MAX);
            c.subject = unquoted(c.rest);
            break;
        case Form::PathDrag:
            readPathDrag(c, v);
            break;
        case Form::Key:
            count(1, 1);
            // None stands for an unknown name, so a script cannot ask for that key. The name is
            // kept and looked up again when the command runs.
            if (KeyCodeFromName(a[0]) == KeyCode::None) {
                reject(c, "'key' names no key the engine knows: '" + a[0] + "'");
            }
            c.subject = a[0];
            break;
        case Form::Text:
            count(1, SIZE_MAX);
            // Taken from `rest` rather than the words, so runs of spaces in typed text or an
            // expected log line stay as written.
            c.subject = c.rest;
            break;
        case Form::Steps: {
            count(1, 1);
            // Fractions of a step are accepted, unlike in 'frames'.
            auto steps = ReadNumberIn(a[0], -kMaxSteps, kMaxSteps);
            if (!steps) {
                reject(c, "'scroll' takes wheel steps from -1000 to 1000, not '" + a[0] + "'");
            }
            c.numbers = {*steps};
            break;
        }
    }
}

// Splits one line into verb, words and the text after the verb.
std::optional<ScriptCommand> readLine(std::string line, int number) {
    // getline() splits at the newline only, so a file with Windows line ends leaves a carriage
    // return that would become part of the text.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    size_t start = line.find_first_not_of(" \t");
    // A '#' starts a comment only as the first character after indentation; further on it belongs
    // to the text.
    if (start == std::string::npos || line[start] == '#') {
        return std::nullopt;
    }
    ScriptCommand c;
    c.line = number;
    std::istringstream words(line.substr(start));
    words >> c.verb;
    for (std::string w; words >> w;) {
        c.args.push_back(w);
    }
    // In "  type  a  b" the verb starts at 2 and ends at 6, and the rest starts at 8 as "a  b"
    // with both inner spaces. Blanks at the end of the line stay in it too.
    size_t verbEnd = start + c.verb.size();
    size_t restStart = line.find_first_not_of(" \t", verbEnd);
    c.rest = restStart == std::string::npos ? "" : line.substr(restStart);
    return c;
}

// Consulted by runEnded(): these lines fail the run if it ends before they are reached, while
// other lines left over are ignored.
bool isExpectation(const std::string& verb) {
    return verb == "expect-scene" || verb == "expect-log" || verb == "until-scene";
}

std::optional<Vector2> objectOnScreen(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go ? ScreenLocator::locate(*go) : std::nullopt;
}

// `first` is the index of the x value: a drag has its start at 0 and its end at 2.
Vector2 point(const ScriptCommand& c, size_t first) {
    return {static_cast<float>(c.numbers[first]), static_cast<float>(c.numbers[first + 1])};
}
}  // namespace

std::vector<ScriptCommand> ScriptPlayer::parse(const std::string& text) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line number
        // seen in an editor.
        auto c = readLine(line, ++number);
        if (!c) {
            continue;
        }
        const Verb* verb = findVerb(c->verb);
        if (!verb) {
            reject(*c, "unknown command '" + c->verb + "'");
        }
        readArguments(*c, *verb);
        out.push_back(std::move(*c));
    }
    return out;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

// A negative waitUntil_ means that no timed wait is set. inputThisFrame_ is needed for one-frame
// gestures, whose queue is empty again as soon as they start.
bool ScriptPlayer::waiting() const {
    return waitUntil_ >= 0 || framesLeft_ > 0 || untilScene_ || !inputFrames_.empty() ||
           inputThisFrame_;
}

void ScriptPlayer::noteLog(const std::string& message) {
    std::lock_guard lock(logMutex_);
    logs_.push_back(message);
}

// Searches everything noted so far for an exact match, so a message logged long before the
// 'expect-log' line satisfies it.
bool ScriptPlayer::seenLog(const std::string& text) const {
    std::lock_guard lock(logMutex_);
    return std::find(logs_.begin(), logs_.end(), text) != logs_.end();
}

std::vector<std::string> ScriptPlayer::takeScreenshotRequests() {
    auto out = std::move(screenshots_);
    // A moved-from vector has no promised content; clearing it makes sure that each request is
    // handed out once.
    screenshots_.clear();
    return out;
}

// Ends the script: quit_ stops beforeFrame(), and the pending scene wait and input frames are
// dropped. It does not throw, so callers must return or check quit_ afterwards.
void ScriptPlayer::fail(const ScriptCommand& c, const std::string& why) {
    failure_ = "script line " + std::to_string(c.line) + " (" + c.verb + "): " + why;
    quit_ = true;
    next_ = commands_.size();
    untilScene_.reset();
    inputFrames_.clear();
    // Logged last and without any lock held: log listeners (this player's among them) see it.
    Debug::LogError(*failure_);
}

void ScriptPlayer::runEnded() {
    // Covers a 'quit' line as well as an earlier failure, so the first failure is kept and lines
    // after 'quit' are not held against the run.
    if (quit_) {
        return;
    }
    // This line is already behind next_, so the loop below would not find it.
    if (untilScene_) {
        // Copied because fail() resets untilScene_, which would leave a reference to it dangling.
        ScriptCommand c = *untilScene_;
        fail(c, "scene " + c.subject + " was not reached before the run ended (active: " +
                    SceneManager::activeSceneName() + ")");
        return;
    }
    for (size_t i = next_; i < commands_.size(); ++i) {
        if (isExpectation(commands_[i].verb)) {
            ScriptCommand c = commands_[i];
            fail(c, "the run ended before this line was checked");
            return;
        }
    }
}

// Requires a frame in inputFrames_, as front() on an empty queue is undefined.
void ScriptPlayer::queueNextInputFrame() {
    for (const auto& event : inputFrames_.front()) {
        Input::queue(event);
    }
    inputFrames_.pop_front();
    // A gesture's frame is its own: the next line runs in the frame after its last one.
    inputThisFrame_ = true;
}

// Replaces the queue, which is empty here because run() is called only while nothing is waiting.
void ScriptPlayer::startGesture(Gesture::Frames frames) {
    inputFrames_.assign(std::make_move_iterator(frames.begin()),
                        std::make_move_iterator(frames.end()));
    // The first frame of a gesture is this frame.
    queueNextInputFrame();
}

// Whether the awaited scene is still missing; its time-out is the line's failure.
bool ScriptPlayer::awaitingScene() {
    if (!untilScene_) {
        return false;
    }
    // Tested before the time limit, so a scene that becomes active just as the time runs out still
    // counts.
    if (SceneManager::activeSceneName() == untilScene_->subject) {
        untilScene_.reset();
        return false;
    }
    if (Time::unscaledTime() >= untilSceneLimit_) {
        ScriptCommand c = *untilScene_;
        // After a time-out the result is still true; that keeps waitOver() from releasing the
        // script in the frame that failed.
        fail(c, "scene " + c.subject +
                    " was not reached (active: " + SceneManager::activeSceneName() + ")");
    }
    return true;
}

// True when nothing holds the script back any more this frame.
bool ScriptPlayer::waitOver() {
    // The flag belonged to the frame before. It has to be cleared first, or waiting() would block
    // the script for good after a gesture.
    inputThisFrame_ = false;
    if (!inputFrames_.empty()) {
        queueNextInputFrame();
        return false;
    }
    if (framesLeft_ > 0) {
        --framesLeft_;
        return false;
    }
    if (waitUntil_ >= 0) {
        // The slack keeps rounding in the clock from costing an extra frame: a wait until 2.0 is
        // over at 1.99995.
        if (Time::unscaledTime() + 1e-4 < waitUntil_) {
            return false;
        }
        waitUntil_ = -1;
    }
    return !awaitingScene();
}

// Meant to be called once before each frame, as every call uses up one frame of a gesture or a
// 'frames' wait.
void ScriptPlayer::beforeFrame() {
    if (quit_ || !waitOver()) {
        return;
    }
    // Commands that set no wait, such as checks and screenshots, run together in one frame. next_
    // moves on before the command runs, so a check being run does not count as unreached in
    // runEnded().
    while (next_ < commands_.size() && !waiting() && !quit_) {
        run(commands_[next_++]);
    }
}

void ScriptPlayer::run(const ScriptCommand& c) {
    if (c.verb == "wait") {
        // Even 'wait 0' sets a time that is not negative, so the next line runs in a later frame.
        waitUntil_ = Time::unscaledTime() + c.numbers[0];
    } else if (c.verb == "frames") {
        framesLeft_ = static_cast<long long>(c.numbers[0]);
    } else if (c.verb == "until-scene") {
        untilScene_ = c;
        untilSceneLimit_ = Time::unscaledTime() + c.numbers[0];
        awaitingScene();  // already there: the next line runs now
    } else if (c.verb == "expect-scene" || c.verb == "expect-log") {
        runExpectation(c);
    } else if (c.verb == "key") {
        startGesture(Gesture::key(KeyCodeFromName(c.subject)));
    } else if (c.verb == "type") {
        startGesture(Gesture::type(c.subject));
    } else if (c.verb == "scroll") {
        startGesture(Gesture::scroll({0, static_cast<float>(c.numbers[0])}));
    } else if (c.verb == "screenshot") {
        // Only noted here; the script goes on at once, and takeScreenshotRequests() hands the name
        // to whoever makes the picture.
        screenshots_.push_back(c.subject);
    } else if (c.verb == "quit") {
        quit_ = true;
    } else {
        // Verbs not matched above end up here, including those that name an object.
        runPointer(c);
    }
}

void ScriptPlayer::runPointer(const ScriptCommand& c) {
    Vector2 pointer = Input::mousePosition().xy();
    if (c.verb == "click") {
        startGesture(Gesture::click(point(c, 0)));
    } else if (c.verb == "move") {
        startGesture(Gesture::move(point(c, 0)));
    } else if (c.verb == "up") {
        // Releases wherever the pointer was left, so 'down-object', 'move' and 'up' together make
        // a drag by hand.
        startGesture(Gesture::release(pointer));
    } else if (c.verb == "drag") {
        int frames = Gesture::framesFor(static_cast<float>(c.numbers[4]), kScriptFrameSeconds);
        startGesture(Gesture::drag(point(c, 0), point(c, 2), frames));
    } else {
        // Looked up when the line runs, since the object may not exist while the script is parsed.
        // A missing one is therefore a failure of the run, not a script error.
        auto at = objectOnScreen(c.subject);
        if (!at) {
            fail(c, "no object '" + c.subject + "' on screen");
        } else if (c.verb == "click-object") {
            startGesture(Gesture::click(*at));
        } else if (c.verb == "down-object") {
            startGesture(Gesture::press(*at));
        } else if (c.verb == "hover-object") {
            startGesture(Gesture::move(*at));
        } else if (c.verb == "drag-object") {
            int frames = Gesture::framesFor(static_cast<float>(c.numbers[2]), kScriptFrameSeconds);
            // The numbers hold only the destination, as the start is the object's own place on
            // screen.
            startGesture(Gesture::drag(*at, point(c, 0), frames));
        }
    }
}

// Checks once, at this moment, and does not wait; 'until-scene' is the command that gives a scene
// time to appear.
void ScriptPlayer::runExpectation(const ScriptCommand& c) {
    if (c.verb == "expect-scene") {
        if (SceneManager::activeSceneName() != c.subject) {
            fail(c, "active scene is '" + SceneManager::activeSceneName() + "'");
        }
    } else if (!seenLog(c.subject)) {
        fail(c, "no log line '" + c.subject + "'");
    }
}

}  // namespace engine::testing
