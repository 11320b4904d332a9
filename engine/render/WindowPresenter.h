#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
class Texture2D;
}

namespace engine::render {

struct DrawList;

// How a window backend puts frames on its window: through SDL_Renderer (the graphics card)
// or through the window's own surface with frames drawn in memory. Used by WindowBackend only.
class WindowPresenter {
  public:
    virtual ~WindowPresenter() = default;
    // Size of the window's picture in pixels.
    virtual void drawableSize(int& w, int& h) const = 0;
    // Draws the frame and shows it; with `keep` set, also leaves a copy of its pixels there.
    virtual void present(const DrawList& frame, std::shared_ptr<Texture2D>* keep) = 0;
    // The window's picture was lost (uncovered, resized): the next present shows all of it.
    virtual void invalidate() = 0;
    // The graphics device was reset: its copies of the textures are gone as well.
    virtual void deviceReset() { invalidate(); }
    // What draws the frames ("opengl", "software", "window surface", ...).
    virtual std::string name() const = 0;
    // Whether presenting waits for the display's refresh.
    virtual bool waitsForRefresh() const = 0;
};

}  // namespace engine::render
