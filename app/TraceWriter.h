#pragma once

#include <fstream>
#include <mutex>
#include <string>

namespace nuv {

// Writes the run's trace: one JSON object a line with "t", "frame" and "kind".
class TraceWriter {
public:
    // "-" writes to standard output.
    explicit TraceWriter(const std::string& path);
    ~TraceWriter();
    bool ok() const { return out().good(); }
    // Writes one line; `fieldsJson` is a JSON object text whose members are added.
    void write(const std::string& kind, const std::string& fieldsJson);
    void log(const std::string& level, const std::string& text);
    void scene(const std::string& name, const std::string& event);

private:
    std::mutex mutex_;
    std::ostream& out() const;
    std::ofstream file_;
    bool stdout_ = false;
    int logToken_ = 0;
};

}  // namespace nuv
