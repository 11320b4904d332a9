#pragma once

#include <string>

#include "engine/render/WindowBackend.h"

namespace engine::render {

class OffscreenBackend;

// Where a run's frames go, in one call each (the runner picks one at start-up).
// Draws every frame off-screen from now on (a headless run that wants drawn frames).
OffscreenBackend& useOffscreen();
// Opens the window and draws every frame into it; null (with `error`) when no window can be
// opened, and nothing is attached then.
WindowBackend* openWindow(const WindowOptions& options, std::string* error = nullptr);
// The attached window, or null.
WindowBackend* window();
// Feeds the attached window's events to the input (call at the start of each frame, before
// Input::beginFrame). False once the window has been closed; true without a window.
bool pumpWindowEvents();

}  // namespace engine::render
