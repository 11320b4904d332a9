/*
 * Shows draw lists in a window by rasterizing them into a texture kept between frames and copying
 * the changed rectangle to the window's SDL surface. Each present fetches the surface, brings the
 * texture up to date, waits for the pacer if asked to, then copies and pushes the area. Two
 * separate records limit the work: the list drawn last decides what is rasterized again, and the
 * `stale` flag decides whether the surface needs the whole picture instead of the changes.
 */
#include "engine/render/SurfacePresenter.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <thread>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FramePacer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
// Copies a rectangle of RGBA pixels (bytes R, G, B, A) to a surface of another layout.
void copyPixels(const Texture2D& from, SDL_Surface* to, const PixelRect& r) {
    int w = r.x1 - r.x0, h = r.y1 - r.y0;
    // Source rows are counted in pixels, but the surface's pitch is in bytes and may include
    // padding, so the two offsets are computed differently.
    const uint32_t* src = from.data() + static_cast<ptrdiff_t>(r.y0) * from.width() + r.x0;
    auto* dst = static_cast<uint8_t*>(to->pixels) + static_cast<ptrdiff_t>(r.y0) * to->pitch +
                static_cast<ptrdiff_t>(r.x0) * to->format->BytesPerPixel;
    Uint32 format = to->format->format;
    // The shifts below take red from the lowest byte of the word, which holds only on
    // little-endian machines.
    bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    if (little && (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888)) {
        // The usual window layout: red and blue trade places, the picture is opaque.
        for (int y = 0; y < h; ++y) {
            const uint32_t* in = src + static_cast<ptrdiff_t>(y) * from.width();
            auto* out = reinterpret_cast<uint32_t*>(dst + static_cast<ptrdiff_t>(y) * to->pitch);
            for (int x = 0; x < w; ++x) {
                uint32_t p = in[x];
                // Opaque red is read as 0xFF0000FF and written as 0xFFFF0000; green stays in place
                // and the source alpha is replaced by 0xFF.
                out[x] = 0xFF000000u | (p & 0x0000FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
            }
        }
    } else if (format == SDL_PIXELFORMAT_RGBA32) {
        for (int y = 0; y < h; ++y) {
            std::memcpy(dst + static_cast<ptrdiff_t>(y) * to->pitch,
                        src + static_cast<ptrdiff_t>(y) * from.width(), static_cast<size_t>(w) * 4);
        }
    } else {
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, src, from.width() * 4, format, dst,
                          to->pitch);
    }
}
}  // namespace

struct SurfacePresenter::Impl {
    SDL_Window* window = nullptr;
    bool pace = false;
    FramePacer pacer = FramePacer::forRefreshRate(0);
    // The frame drawn last and the list it was drawn from.
    std::shared_ptr<Texture2D> frame;
    // Must describe exactly what `frame` holds, since the next damage is the difference from it.
    DrawnFrame drawn;
    // While false, `drawn` says nothing about `frame`, and the next draw covers the whole picture.
    bool hasDrawn = false;
    // The window's surface as last written; another one (or a lost picture) is written whole.
    SDL_Surface* surface = nullptr;
    // Kept only for comparison; pixels are written through the surface fetched for the current
    // frame.
    void* surfacePixels = nullptr;
    int surfaceW = 0, surfaceH = 0;
    bool stale = true;

    // SDL replaces the window's surface after a resize, so it is asked for again on every frame.
    // The pixel pointer and size are compared too, because a new surface may be allocated at the
    // old address.
    SDL_Surface* currentSurface() {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        if (s &&
            (s != surface || s->pixels != surfacePixels || s->w != surfaceW || s->h != surfaceH)) {
            surface = s;
            surfacePixels = s->pixels;
            surfaceW = s->w;
            surfaceH = s->h;
            stale = true;
        }
        return s;
    }

    // Brings the frame in memory up to `list`; returns the pixels that changed.
    PixelRect draw(const DrawList& list) {
        PixelRect whole{0, 0, list.width, list.height};
        // A new texture holds none of the earlier picture, so the differences from the last list
        // no longer apply.
        if (!frame || frame->width() != list.width || frame->height() != list.height) {
            frame = std::make_shared<Texture2D>(list.width, list.height);
            hasDrawn = false;
        }
        PixelRect damage = hasDrawn ? FrameDamage::between(drawn, list) : whole;
        // Nothing differs, so the texture and its record both stay as they are.
        if (damage.empty()) {
            return damage;
        }
        if (damage == whole) {
            SoftwareRasterizer::draw(list, *frame);
        } else {
            SoftwareRasterizer::draw(FrameDamage::cut(list, damage), *frame);
        }
        // Recorded only after rasterizing, and from the full list rather than the cut one, because
        // the texture now shows all of `list`.
        drawn = DrawnFrame::of(list);
        hasDrawn = true;
        return damage;
    }

    // What the surface holds, as RGBA pixels.
    static std::shared_ptr<Texture2D> readBack(SDL_Surface* s) {
        auto copy = std::make_shared<Texture2D>(s->w, s->h);
        // Some surfaces may be accessed only while locked; if the lock fails, their pixels are not
        // read.
        bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
        if (!SDL_MUSTLOCK(s) || locked) {
            SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch,
                              SDL_PIXELFORMAT_RGBA32, copy->data(), s->w * 4);
        }
        if (locked) {
            SDL_UnlockSurface(s);
        }
        return copy;
    }

    void show(SDL_Surface* s, const PixelRect& changed) {
        // Frame and surface can differ in size, so only the part they share is copied: an 800 by
        // 600 frame on a 640 by 480 surface gives 640 by 480.
        PixelRect common{0, 0, std::min(s->w, frame->width()), std::min(s->h, frame->height())};
        PixelRect area = (stale ? common : changed).intersect(common);
        // An unchanged frame on an up-to-date surface costs neither a copy nor a window update.
        if (area.empty()) {
            return;
        }
        bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
        if (!SDL_MUSTLOCK(s) || locked) {
            copyPixels(*frame, s, area);
        }
        if (locked) {
            SDL_UnlockSurface(s);
        }
        SDL_Rect rect{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
        if (SDL_UpdateWindowSurfaceRects(window, &rect, 1) == 0) {
            stale = false;
        }
    }
};

SurfacePresenter::SurfacePresenter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SurfacePresenter::~SurfacePresenter() = default;

std::unique_ptr<SurfacePresenter> SurfacePresenter::create(SDL_Window* window, bool pace,
                                                           std::string* error) {
    // The surface straight from the video driver: by default SDL would put it on a texture of
    // an OpenGL renderer, which is what this presenter does without.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL reads the hint when it creates the surface, so the hint has to be set before this call.
    if (!SDL_GetWindowSurface(window)) {
        if (error) {
            *error = std::string("The window has no surface to draw on: ") + SDL_GetError();
        }
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = window;
    impl->pace = pace;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    // If the display or its mode is unknown, the pacer keeps the one made for a rate of 0.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        impl->pacer = FramePacer::forRefreshRate(mode.refresh_rate);
    }
    return std::unique_ptr<SurfacePresenter>(new SurfacePresenter(std::move(impl)));
}

// The surface's own size comes first because that is what gets written; the window's size is only
// the fallback.
void SurfacePresenter::drawableSize(int& w, int& h) const {
    SDL_Surface* s = SDL_GetWindowSurface(impl_->window);
    if (s) {
        w = s->w;
        h = s->h;
    } else {
        SDL_GetWindowSize(impl_->window, &w, &h);
    }
}

void SurfacePresenter::present(const DrawList& frame, std::shared_ptr<Texture2D>* keep) {
    Impl& m = *impl_;
    SDL_Surface* s = m.currentSurface();
    // Returning here leaves `keep` untouched, so the caller cannot take a filled picture for
    // granted.
    if (!s || frame.width <= 0 || frame.height <= 0) {
        return;
    }
    PixelRect changed = m.draw(frame);
    // The wait sits between rasterizing and copying: drawing time is absorbed by the interval, and
    // the finished frame appears right after the wait.
    if (m.pace) {
        std::this_thread::sleep_until(m.pacer.showAt(FramePacer::Clock::now()));
    }
    m.show(s, changed);
    if (keep) {
        // Read from the surface itself: what the window was given, not what was meant.
        *keep = Impl::readBack(s);
    }
}

// Forces a whole copy at the next present but no new rasterizing, as the texture in memory is
// still good.
void SurfacePresenter::invalidate() {
    impl_->stale = true;
}

std::string SurfacePresenter::name() const {
    return "window surface";
}

bool SurfacePresenter::waitsForRefresh() const {
    return impl_->pace;
}

}  // namespace engine::render
