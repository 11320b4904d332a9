#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"

namespace engine {

// Platforms the system knows; the running one can be overridden so every platform path is
// exercised on Linux.
enum class Platform { Linux, Windows, MacOS, Android };

const char* PlatformName(Platform platform);

// Handle for the threaded log stream as an event: add and remove listeners.
struct ThreadedLogEvent {
    int add(LogListener listener) const { return LogStream::add(std::move(listener)); }
    void remove(int token) const { LogStream::remove(token); }
};

// How long the display may stay on without input.
enum class SleepTimeout { SystemSetting, NeverSleep };

// The running application: platform, folders, identity, command line, quitting, and the
// small platform switches the system turns.
class Application {
public:
    static Platform platform();
    static void overridePlatform(Platform platform);
    static bool isMobilePlatform();

    // Folders. Each may be redirected with an environment variable (NUV_DATA_DIR,
    // NUV_DOCUMENTS_DIR, NUV_APPDATA_DIR, NUV_CONTENT_DIR) or set directly.
    static std::string persistentDataPath();
    static std::string streamingAssetsPath();
    static std::string dataPath();          // the content folder
    static std::string documentsPath();
    static std::string applicationDataPath();
    static void setPersistentDataPath(const std::string& path);
    static void setContentPath(const std::string& path);
    static void setDocumentsPath(const std::string& path);
    static void setApplicationDataPath(const std::string& path);

    static std::string companyName();
    static std::string productName();
    static std::string version();
    static void setIdentity(const std::string& company, const std::string& product,
                            const std::string& version);

    static const std::vector<std::string>& commandLineArgs();
    static void setCommandLineArgs(std::vector<std::string> args);

    // Raised once when the application is about to quit.
    static Event<>& quitting();
    // Asks the application to quit at the end of this frame.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();
    // Raises `quitting` (once) - called by the main loop when it ends.
    static void notifyQuitting();

    // Opens an address in the system browser (xdg-open, no shell). Tests may intercept.
    static void OpenURL(const std::string& url);
    static void setOpenURLHandler(std::function<void(const std::string&)> handler);

    static bool runInBackground();
    static void runInBackground(bool value);
    static SleepTimeout sleepTimeout();
    static void sleepTimeout(SleepTimeout value);
    // Puts the pointer cursor back to the system's default image.
    static void ResetCursor();
    static int cursorResets();

    static ThreadedLogEvent logMessageReceivedThreaded;
};

}  // namespace engine
