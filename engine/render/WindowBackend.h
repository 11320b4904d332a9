#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {
class Texture2D;
}

namespace engine::render {

// How the window opens.
struct WindowOptions {
    std::string title = "nuv";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

// A window drawn with SDL_Renderer (textures uploaded from Texture2D, quads as geometry, the
// grayscale program applied to a copy of the texture). The screen size follows the window;
// changes the program makes to the screen size or full-screen mode are applied to the window,
// and so are the application's display-sleep setting and cursor resets.
class WindowBackend : public RenderBackend {
  public:
    // Opens a window; null with `error` set when there is no display or SDL fails.
    static std::unique_ptr<WindowBackend> open(const WindowOptions& options,
                                               std::string* error = nullptr);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;

    int width() const override;
    int height() const override;
    void present(const DrawList& frame) override;

    // Turns the SDL events waiting into input (call before Input::beginFrame each frame) and
    // applies the program's changes to the window. A request to close the window asks the
    // application to quit. False once closed.
    bool pollEvents();
    // Keeps a copy of each frame's pixels, read back from the renderer (slow; for checks).
    void keepFrames(bool keep);
    // The last frame kept; null before one is.
    std::shared_ptr<Texture2D> lastFrame() const;
    // Name of the SDL renderer in use ("opengl", "software", ...).
    std::string rendererName() const;
    // Whether presenting a frame waits for the display's refresh.
    bool vsync() const;
    // The display's refresh rate in frames a second; 0 when the display does not say.
    int refreshRate() const;

  private:
    struct Impl;
    explicit WindowBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// True when a window can be opened (a display and a real video driver).
bool hasDisplay();

}  // namespace engine::render
