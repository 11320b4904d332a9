#pragma once

#include <functional>

namespace NuvUtils {

// The user settings the shell reads, supplied by the settings store's side so that the shell
// does not depend on the persistence subsystem. Header-only: the provider needs no link to the
// shell.
class ShellSettings {
  public:
    // Answers the current value of a boolean setting.
    using Flag = std::function<bool()>;

    // Sets where OfflineVideoStorage is read. Code, not state: it survives resets.
    static void provideOfflineVideoStorage(Flag source) { offlineSource() = std::move(source); }
    // The setting OfflineVideoStorage; false while no settings are available.
    static bool OfflineVideoStorage() {
        const Flag& source = offlineSource();
        return source ? source() : false;
    }

  private:
    static Flag& offlineSource() {
        static Flag source;
        return source;
    }
};

}  // namespace NuvUtils
