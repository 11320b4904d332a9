#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {
class Texture2D;
}

namespace engine::render {

// How a window puts its frames on the screen.
enum class Presentation {
    // The graphics card through SDL_Renderer where there is one; else frames drawn in memory
    // onto the window's surface. The environment variable NUV_WINDOW_PRESENTATION
    // ("renderer", "surface", "checked") picks one of the others instead.
    Automatic,
    // SDL_Renderer, whatever draws for it (SDL's software renderer failing all else).
    Renderer,
    // Frames drawn in memory (as off-screen) copied onto the window's surface.
    Surface,
    // SDL_Renderer tried first and dropped for the surface when it draws in software after all
    // (an OpenGL driver such as llvmpipe): what Automatic does where a graphics card may be.
    Checked,
};

// How the window opens.
struct WindowOptions {
    std::string title = "nuv";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Presented frames follow the display's refresh.
    bool vsync = true;
    Presentation presentation = Presentation::Automatic;
};

// A window showing the frames: drawn with SDL_Renderer on a graphics card, or where OpenGL
// would only rasterise in software, drawn in memory and copied onto the window's surface (see
// Presentation). A frame that draws the same as the one shown is not drawn again. The screen
// size follows the window; changes the program makes to the screen size or full-screen mode
// are applied to the window, and so are the application's display-sleep setting and cursor
// resets.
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
    // What draws the frames: the SDL renderer's name ("opengl", "software", ...) or
    // "window surface".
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
// Whether this machine likely draws OpenGL on a graphics card (a GPU device and no request for
// software rasterising); where it is not, opening an OpenGL renderer only costs time.
bool hardwareGraphicsLikely();

}  // namespace engine::render
