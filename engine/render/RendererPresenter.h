#pragma once

#include <memory>
#include <string>

#include "engine/render/WindowPresenter.h"

namespace engine::render {

// Frames drawn with SDL_Renderer: textures uploaded from Texture2D (again only when their
// version changes), quads as geometry, the grayscale program applied to a copy of the texture.
// A frame that draws the same as the one shown is not drawn again.
class RendererPresenter : public WindowPresenter {
  public:
    // The window's renderer (hardware first, SDL's software one failing that); null with `error`
    // set when there is none.
    static std::unique_ptr<RendererPresenter> create(SDL_Window* window, bool vsync,
                                                     std::string* error);
    ~RendererPresenter() override;
    RendererPresenter(const RendererPresenter&) = delete;
    RendererPresenter& operator=(const RendererPresenter&) = delete;

    void drawableSize(int& w, int& h) const override;
    void present(const DrawList& frame, std::shared_ptr<Texture2D>* keep) override;
    void invalidate() override;
    void deviceReset() override;
    std::string name() const override;
    bool waitsForRefresh() const override;

    // Whether the renderer draws with the processor after all (SDL's software renderer, or an
    // OpenGL driver that rasterises in software such as llvmpipe); `what` names it.
    bool drawsInSoftware(std::string* what = nullptr) const;

  private:
    struct Impl;
    explicit RendererPresenter(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
