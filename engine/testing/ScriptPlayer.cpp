#include "engine/testing/ScriptPlayer.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScreenLocator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine::testing {
namespace {
const std::set<std::string> kVerbs = {"wait",  "frames", "until-scene", "click",
                                      "click-object", "down-object", "up", "key",
                                      "expect-scene", "expect-log", "screenshot", "quit"};

float toFloat(const ScriptCommand& c, size_t i) {
    try {
        return std::stof(c.args.at(i));
    } catch (...) {
        throw std::runtime_error("script line " + std::to_string(c.line) + ": '" + c.verb +
                                 "' needs a number");
    }
}
}  // namespace

std::vector<ScriptCommand> ScriptPlayer::parse(const std::string& text) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        std::istringstream words(line.substr(start));
        ScriptCommand c;
        c.line = number;
        words >> c.verb;
        std::string w;
        while (words >> w) {
            c.args.push_back(w);
        }
        size_t verbEnd = line.find(c.verb, start) + c.verb.size();
        size_t restStart = line.find_first_not_of(" \t", verbEnd);
        c.rest = restStart == std::string::npos ? "" : line.substr(restStart);
        if (!kVerbs.count(c.verb)) {
            throw std::runtime_error("script line " + std::to_string(number) +
                                     ": unknown command '" + c.verb + "'");
        }
        out.push_back(std::move(c));
    }
    return out;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

bool ScriptPlayer::waiting() const {
    return waitUntil_ >= 0 || framesLeft_ > 0 || !untilScene_.empty() || releaseNextFrame_ ||
           pendingKeyUp_ != KeyCode::None;
}

void ScriptPlayer::noteLog(const std::string& message) {
    std::lock_guard lock(logMutex_);
    logs_.push_back(message);
}

std::vector<std::string> ScriptPlayer::takeScreenshotRequests() {
    auto out = std::move(screenshots_);
    screenshots_.clear();
    return out;
}

void ScriptPlayer::fail(const ScriptCommand& c, const std::string& why) {
    failure_ = "script line " + std::to_string(c.line) + " (" + c.verb + "): " + why;
    Debug::LogError(*failure_);
    quit_ = true;
    next_ = commands_.size();
}

void ScriptPlayer::beforeFrame() {
    if (quit_) {
        return;
    }
    if (pendingKeyUp_ != KeyCode::None) {
        Input::queue({InputEvent::Kind::KeyUp, {}, 0, pendingKeyUp_});
        pendingKeyUp_ = KeyCode::None;
        return;
    }
    if (releaseNextFrame_) {
        releaseNextFrame_ = false;
        Input::queue({InputEvent::Kind::MouseUp, Input::mousePosition().xy(), 0, KeyCode::None});
        return;  // a click's press and release are one frame apart
    }
    if (framesLeft_ > 0) {
        --framesLeft_;
        return;
    }
    if (waitUntil_ >= 0) {
        if (Time::time() + 1e-4 < waitUntil_) {
            return;
        }
        waitUntil_ = -1;
    }
    if (!untilScene_.empty()) {
        if (SceneManager::activeSceneName() != untilScene_) {
            if (Time::time() >= untilSceneLimit_) {
                ScriptCommand c{"until-scene", {untilScene_}, untilScene_, 0};
                std::string wanted = untilScene_;
                untilScene_.clear();
                fail(c, "scene " + wanted + " was not reached (active: " +
                            SceneManager::activeSceneName() + ")");
            }
            return;
        }
        untilScene_.clear();
    }
    while (next_ < commands_.size() && !waiting() && !quit_) {
        run(commands_[next_++]);
    }
}

void ScriptPlayer::run(const ScriptCommand& c) {
    if (c.verb == "wait") {
        waitUntil_ = Time::time() + toFloat(c, 0);
    } else if (c.verb == "frames") {
        framesLeft_ = static_cast<int>(toFloat(c, 0));
    } else if (c.verb == "until-scene") {
        untilScene_ = c.args.at(0);
        untilSceneLimit_ = Time::time() + (c.args.size() > 1 ? toFloat(c, 1) : 30.0f);
    } else if (c.verb == "click") {
        Vector2 p{toFloat(c, 0), toFloat(c, 1)};
        Input::queue({InputEvent::Kind::MouseMove, p, 0, KeyCode::None});
        Input::queue({InputEvent::Kind::MouseDown, p, 0, KeyCode::None});
        releaseNextFrame_ = true;
    } else if (c.verb == "click-object" || c.verb == "down-object") {
        GameObject* go = GameObject::Find(c.rest);
        auto point = go ? ScreenLocator::locate(*go) : std::nullopt;
        if (!point) {
            fail(c, "no object '" + c.rest + "' on screen");
            return;
        }
        Input::queue({InputEvent::Kind::MouseMove, *point, 0, KeyCode::None});
        Input::queue({InputEvent::Kind::MouseDown, *point, 0, KeyCode::None});
        releaseNextFrame_ = c.verb == "click-object";
        if (!releaseNextFrame_) {
            framesLeft_ = 0;
        }
    } else if (c.verb == "up") {
        Input::queue({InputEvent::Kind::MouseUp, Input::mousePosition().xy(), 0, KeyCode::None});
    } else if (c.verb == "key") {
        KeyCode key = KeyCodeFromName(c.rest);
        if (key == KeyCode::None) {
            fail(c, "unknown key '" + c.rest + "'");
            return;
        }
        Input::queue({InputEvent::Kind::KeyDown, {}, 0, key});
        pendingKeyUp_ = key;
    } else if (c.verb == "expect-scene") {
        if (SceneManager::activeSceneName() != c.rest) {
            fail(c, "active scene is '" + SceneManager::activeSceneName() + "'");
        }
    } else if (c.verb == "expect-log") {
        std::lock_guard lock(logMutex_);
        bool seen = std::any_of(logs_.begin(), logs_.end(),
                                [&](const std::string& m) { return m == c.rest; });
        if (!seen) {
            fail(c, "no log line '" + c.rest + "'");
        }
    } else if (c.verb == "screenshot") {
        screenshots_.push_back(c.rest);
    } else if (c.verb == "quit") {
        quit_ = true;
    }
}

}  // namespace engine::testing
