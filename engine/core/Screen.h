#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One display mode.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

// The screen as data: size, safe area, resolution and full-screen mode. The window backend
// follows these values; headless runs just keep them.
class Screen {
public:
    static int width();
    static int height();
    // Sets the size of the drawable area (backends and tests).
    static void setSize(int width, int height);
    // Area not covered by notches or rounded corners, in pixels; the whole screen by default.
    static Rect safeArea();
    static void setSafeArea(const Rect& area);
    static Resolution currentResolution();
    static const std::vector<Resolution>& resolutions();
    static void setResolutions(std::vector<Resolution> list);
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();
    static void fullScreen(bool value);
};

}  // namespace engine
