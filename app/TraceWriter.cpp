/*
 * Gathers log messages, scene changes and direct calls into one stream of JSON lines. The
 * constructor subscribes to the log and scene events, whose listeners go through log and scene;
 * these build a small object and hand its text to write, where each line gets its stamp and is put
 * out.
 */
#include "app/TraceWriter.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/ObjectCount.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace nuv {

TraceWriter::TraceWriter(const std::string& path) : stdout_(path == "-") {
    if (!stdout_) {
        file_.open(path, std::ios::trunc);
    }
    logToken_ = engine::LogStream::add(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            log(engine::LogTypeName(type), message);
        });
    engine::SceneManager::sceneLoading().add([this](const std::string& n) { scene(n, "loading"); });
    engine::SceneManager::sceneLoaded().add([this](const std::string& n) { scene(n, "loaded"); });
    engine::SceneManager::sceneUnloaded().add(
        [this](const std::string& n) { scene(n, "unloaded"); });
}

TraceWriter::~TraceWriter() {
    engine::LogStream::remove(logToken_);
}

// The cast lets the const ok() look at the stream's state.
std::ostream& TraceWriter::out() const {
    return stdout_ ? std::cout : const_cast<std::ofstream&>(file_);
}

void TraceWriter::write(const std::string& kind, const std::string& fieldsJson) {
    nlohmann::ordered_json line;
    line["t"] = engine::Time::realtimeSinceStartup();
    line["frame"] = engine::Time::frameCount();
    line["kind"] = kind;
    // With exceptions off, bad text gives a discarded value, which is no object: the line is then
    // written with its three stamps alone.
    auto fields = nlohmann::ordered_json::parse(fieldsJson, nullptr, false);
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            line[it.key()] = it.value();
        }
    }
    // Taken only for the output, so lines from several threads do not mix.
    std::lock_guard lock(mutex_);
    out() << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Flushed line by line, so a run that dies abruptly keeps what it had traced.
    out().flush();
}

void TraceWriter::log(const std::string& level, const std::string& text) {
    nlohmann::ordered_json f;
    // Asserts are traced as errors, so a reader of the trace has one level to look for.
    f["level"] = level == "assert" ? "error" : level;
    f["text"] = text;
    write("log", f.dump());
}

void TraceWriter::scene(const std::string& name, const std::string& event) {
    nlohmann::ordered_json f;
    f["name"] = name;
    f["event"] = event;
    // The objects alive at each change of scene show a leak across many switches.
    f["objects"] = engine::LiveObjectCount();
    write("scene", f.dump());
}

}  // namespace nuv
