#pragma once

namespace NuvUtils {

// Work the platform does when the application loads, before the first scene.
class AndroidInit {
public:
    // Switches the platform's analytics collection off and keeps it from starting with the
    // application.
    static void DisableAnalytcs();
};

}  // namespace NuvUtils
