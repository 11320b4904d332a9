#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace nuv {

// Where a run's time goes, for the benchmarks: a line per marked moment ("# NAME WALL_NS")
// and a line per frame ("FRAME WALL_NS TICK_NS"): the wall-clock time the frame began, in
// nanoseconds since the epoch so a launcher can set it beside its own clock, and how long the
// frame's work took, waiting for the next frame left out.
class FrameTimes {
  public:
    // An empty path writes nothing.
    explicit FrameTimes(const std::string& path);
    bool ok() const { return path_.empty() || file_ != nullptr; }

    void mark(const char* name);
    void frameBegins();
    void frameEnds(long frame);

  private:
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::string path_;
    std::unique_ptr<std::FILE, Close> file_;
    std::chrono::system_clock::time_point wallBegin_;
    std::chrono::steady_clock::time_point begin_;
};

}  // namespace nuv
