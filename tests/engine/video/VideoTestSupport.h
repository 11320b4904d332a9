/*
 * Shared helpers that find the media fixtures and record a player's events. A test attaches an
 * EventLog before opening a video, runs frames, then asks the log for the order, number or details
 * of the events.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"

namespace engine::videotest {

// A media file made for the tests at build time.
inline std::string fixture(const std::string& name) {
    return std::string(NUV_MEDIA_FIXTURES) + "/" + name;
}

// Every event a player raises, with the frame it came in.
struct EventLog {
    struct Entry {
        VideoEvent event;
        VideoErrorCode code;
        int frame;
        double time;
    };
    std::vector<Entry> entries;

    void attach(VideoPlayer& player) {
        // The listener keeps a pointer to this log, so the log must stay where it is, uncopied,
        // for as long as the player can raise events.
        player.stateChanged.add([this](VideoPlayer& p, VideoEvent e, VideoErrorCode c) {
            entries.push_back({e, c, Time::frameCount(), p.time()});
        });
    }
    std::vector<VideoEvent> events() const {
        std::vector<VideoEvent> out;
        for (const auto& e : entries) {
            out.push_back(e.event);
        }
        return out;
    }
    long count(VideoEvent event) const {
        long n = 0;
        for (const auto& e : entries) {
            n += e.event == event ? 1 : 0;
        }
        return n;
    }
    // Gives the first match, or null if there is none. The pointer goes stale when entries grows
    // or is cleared.
    const Entry* find(VideoEvent event) const {
        for (const auto& e : entries) {
            if (e.event == event) {
                return &e;
            }
        }
        return nullptr;
    }
};

}  // namespace engine::videotest
