#pragma once

#include <memory>
#include <string>

#include "engine/render/WindowPresenter.h"

namespace engine::render {

// Frames drawn in memory by the software rasterizer (as off-screen) and copied onto the
// window's own surface, with no graphics driver involved: where OpenGL would rasterise in
// software anyway, this opens faster and costs less. Only the part of a frame that changed is
// drawn and copied again. With `pace` set, frames are shown on a grid of the display's refresh
// intervals (the surface has no wait for the refresh of its own).
class SurfacePresenter : public WindowPresenter {
  public:
    // Null with `error` set when the window has no surface to draw on.
    static std::unique_ptr<SurfacePresenter> create(SDL_Window* window, bool pace,
                                                    std::string* error);
    ~SurfacePresenter() override;
    SurfacePresenter(const SurfacePresenter&) = delete;
    SurfacePresenter& operator=(const SurfacePresenter&) = delete;

    void drawableSize(int& w, int& h) const override;
    void present(const DrawList& frame, std::shared_ptr<Texture2D>* keep) override;
    void invalidate() override;
    std::string name() const override;
    bool waitsForRefresh() const override;

  private:
    struct Impl;
    explicit SurfacePresenter(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
