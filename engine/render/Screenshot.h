#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace engine::render {

// Draws the current frame (the scenes as they are now) off-screen at the screen size. Works
// with or without a window and needs no display.
std::shared_ptr<Texture2D> renderFrame();
// Draws the current frame and writes it as a PNG file (creating its folder). False, with one
// error on the log console naming the file, when it cannot be written.
bool saveScreenshot(const std::string& path);

}  // namespace engine::render
