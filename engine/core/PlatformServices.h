#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

// Stand-ins for the platform's crash reporter, online services and analytics. They keep
// what the system tells them, and tests choose their outcomes.
class PlatformServices {
public:
    // Crash-report user metadata.
    static void SetCrashMetadata(const std::string& key, const std::string& value);
    static const std::map<std::string, std::string>& crashMetadata();

    // Starts the online services; `done(success)` is called on the next frame's update.
    static void InitializeOnlineServices(std::function<void(bool)> done);
    // The outcome the next initialisation reports (true by default).
    static void setOnlineServicesOutcome(bool success);
    // Delivers pending initialisation results (engine use, once per frame).
    static void deliverPending();

    static void setAnalyticsEnabled(bool enabled);
    static bool analyticsEnabled();
    // How many times the analytics switch was turned off.
    static int analyticsDisableCount();
};

}  // namespace engine
