#pragma once

namespace engine::ui {

// Registers the UI components with their scene fields (so scene files can build whole
// screens) and the screen locator of UI rectangles (so scripted clicks reach widgets).
// Idempotent.
void registerModule();

}  // namespace engine::ui
