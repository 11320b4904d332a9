/*
 * Holds the application-wide settings and answers questions about paths, identity and quitting
 * from them. Nearly all of it lives in one AppState reached through app(), so the static methods
 * share that state without locking. Paths are worked out anew on each call, from an explicit
 * override, then environment variables, then a default. Quitting has two steps: Quit records the
 * request and exit code, and notifyQuitting raises the event.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Statics.h"

extern char** environ;

namespace engine {
namespace {
// Lives in a StaticSlot, not in plain globals, so the defaults here are the state of a newly made
// slot. An empty directory string means that no override is set.
struct AppState {
    bool platformOverridden = false;
    Platform platform = Platform::Linux;
    std::string dataDir, contentDir, documentsDir, appDataDir;
    std::string company = "company", product = "product", version = "0.0.0";
    std::vector<std::string> args;
    Event<> quitting;
    bool quitRequested = false, quitNotified = false;
    int exitCode = 0;
    std::function<void(const std::string&)> openUrl;
    bool runInBackground = false;
    SleepTimeout sleep = SleepTimeout::SystemSetting;
    int cursorResets = 0;
};
AppState& app() {
    return StaticSlot<AppState>::get();
}

// An unset variable and an empty one both give "", so callers treat them alike.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
// Falls back to /tmp so that paths built on it stay absolute without HOME.
std::string home() {
    std::string h = env("HOME");
    return h.empty() ? std::string("/tmp") : h;
}
}  // namespace

// A plain static outside AppState, so it does not belong to the slot's state.
ThreadedLogEvent Application::logMessageReceivedThreaded;

const char* PlatformName(Platform platform) {
    switch (platform) {
        case Platform::Linux:
            return "Linux";
        case Platform::Windows:
            return "Windows";
        case Platform::MacOS:
            return "MacOS";
        case Platform::Android:
            return "Android";
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new platform is not handled.
    return "Linux";
}

Platform Application::platform() {
    return app().platform;
}
void Application::overridePlatform(Platform platform) {
    app().platform = platform;
    app().platformOverridden = true;
}
bool Application::isMobilePlatform() {
    return platform() == Platform::Android;
}

// Tries setPersistentDataPath's value, NUV_DATA_DIR, then XDG_DATA_HOME or ~/.local/share. Only
// the last two get company and product added: with HOME=/home/me and the default identity the
// result is /home/me/.local/share/company/product. The folder is not created here.
std::string Application::persistentDataPath() {
    auto& a = app();
    if (!a.dataDir.empty()) {
        return a.dataDir;
    }
    std::string redirect = env("NUV_DATA_DIR");
    if (!redirect.empty()) {
        return redirect;
    }
    std::string base = env("XDG_DATA_HOME");
    if (base.empty()) {
        base = home() + "/.local/share";
    }
    return base + "/" + a.company + "/" + a.product;
}

// The final fallback is relative, so it depends on the working directory.
std::string Application::dataPath() {
    auto& a = app();
    if (!a.contentDir.empty()) {
        return a.contentDir;
    }
    std::string redirect = env("NUV_CONTENT_DIR");
    return redirect.empty() ? std::string("content") : redirect;
}

// Follows each override of the content path, since it is built on dataPath.
std::string Application::streamingAssetsPath() {
    return dataPath() + "/streaming";
}

std::string Application::documentsPath() {
    auto& a = app();
    if (!a.documentsDir.empty()) {
        return a.documentsDir;
    }
    std::string redirect = env("NUV_DOCUMENTS_DIR");
    if (!redirect.empty()) {
        return redirect;
    }
    std::string xdg = env("XDG_DOCUMENTS_DIR");
    return xdg.empty() ? home() + "/Documents" : xdg;
}

std::string Application::applicationDataPath() {
    auto& a = app();
    if (!a.appDataDir.empty()) {
        return a.appDataDir;
    }
    std::string redirect = env("NUV_APPDATA_DIR");
    if (!redirect.empty()) {
        return redirect;
    }
    std::string xdg = env("XDG_CONFIG_HOME");
    return xdg.empty() ? home() + "/.config" : xdg;
}

// Passing an empty path removes the override and brings back the environment lookup; the other
// path setters work the same way.
void Application::setPersistentDataPath(const std::string& path) {
    app().dataDir = path;
}
void Application::setContentPath(const std::string& path) {
    app().contentDir = path;
}
void Application::setDocumentsPath(const std::string& path) {
    app().documentsDir = path;
}
void Application::setApplicationDataPath(const std::string& path) {
    app().appDataDir = path;
}

std::string Application::companyName() {
    return app().company;
}
std::string Application::productName() {
    return app().product;
}
std::string Application::version() {
    return app().version;
}
// Also changes the default persistentDataPath, so set it before files are read or written there.
void Application::setIdentity(const std::string& company, const std::string& product,
                              const std::string& version) {
    app().company = company;
    app().product = product;
    app().version = version;
}

// The reference points into the shared state, and setCommandLineArgs replaces its contents.
const std::vector<std::string>& Application::commandLineArgs() {
    return app().args;
}
void Application::setCommandLineArgs(std::vector<std::string> args) {
    app().args = std::move(args);
}

Event<>& Application::quitting() {
    return app().quitting;
}
// Only records the request; nothing stops here. A later call replaces the exit code.
void Application::Quit(int exitCode) {
    app().quitRequested = true;
    app().exitCode = exitCode;
}
bool Application::quitRequested() {
    return app().quitRequested;
}
int Application::exitCode() {
    return app().exitCode;
}
void Application::notifyQuitting() {
    auto& a = app();
    if (a.quitNotified) {
        return;
    }
    // Set before raising, so a handler that calls notifyQuitting again returns at once and the
    // event is not raised twice.
    a.quitNotified = true;
    a.quitting.raise();
}

void Application::OpenURL(const std::string& url) {
    auto& a = app();
    // An installed handler replaces the system opener entirely; setting an empty one restores it.
    if (a.openUrl) {
        a.openUrl(url);
        return;
    }
    // Started directly, never through a shell, so the address stays one argument.
    pid_t pid = 0;
    std::string program = "xdg-open";
    // argv needs mutable char pointers, hence data() and the cast, and a null entry to end it.
    // `program` and `url` both outlive the spawn call.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    // posix_spawnp searches PATH and returns an error number, 0 meaning success. Some systems
    // report a program that cannot be run only through the child's exit status, which is not
    // examined below.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("Could not open " + url);
        return;
    }
    // The opener may stay until the browser closes: it is waited for on a thread of its own,
    // so the frame goes on and no finished child is left behind as a zombie.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait with EINTR, so it is repeated; any other result ends the
        // thread.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}
void Application::setOpenURLHandler(std::function<void(const std::string&)> handler) {
    app().openUrl = std::move(handler);
}

// This and the sleep timeout are only stored here; setting them has no further effect in these
// methods.
bool Application::runInBackground() {
    return app().runInBackground;
}
void Application::runInBackground(bool value) {
    app().runInBackground = value;
}
SleepTimeout Application::sleepTimeout() {
    return app().sleep;
}
void Application::sleepTimeout(SleepTimeout value) {
    app().sleep = value;
}
// Counts requests instead of touching a cursor; a reader can compare cursorResets with the last
// count it saw.
void Application::ResetCursor() {
    app().cursorResets++;
}
int Application::cursorResets() {
    return app().cursorResets;
}

}  // namespace engine
