#pragma once

namespace engine::ui {

// Registers the UI components with their scene fields (so scene files can build whole
// screens) and the screen locator of UI rectangles (so scripted clicks reach widgets), after
// the rendering module it loads pictures and fonts through. Idempotent.
void registerModule();

}  // namespace engine::ui
