/*
 * Draws command lists into a window through an SDL renderer. create picks the renderer and the
 * blend mode, and the blend mode decides whether colours and pixels are sent premultiplied.
 * present compares the new frame with the last one shown: an unchanged frame is only paced, a
 * changed one is drawn, read back if wanted, shown and remembered. Textures are uploaded on first
 * use and cached in Impl, which also holds the frame counter that ages them.
 */
#include "engine/render/RendererPresenter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <thread>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
// Frames a texture may go unused before its copy on the renderer is dropped.
constexpr int kUnusedFrames = 120;
// The grayscale effect is rounded to this many steps, since each step in use needs its own
// uploaded copy of the texture.
constexpr int kGraySteps = 64;
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

SDL_Color toSdl(Color c, bool premultiplied) {
    float a = Mathf::Clamp01(c.a);
    // With premultiplied blending the colour is scaled by its alpha: red at alpha 0.5 becomes
    // (128, 0, 0, 128).
    float k = premultiplied ? a : 1.0f;
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r * k), b(c.g * k), b(c.b * k), b(a)};
}

// The texture's pixels with the grayscale program applied (premultiplied stays premultiplied).
std::vector<uint32_t> grayed(const Texture2D& t, int step) {
    std::vector<uint32_t> px(
        t.data(), t.data() + static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()));
    // Maps the step to 0 to 256, so step 32 gives 128, and the last step gives 256, which reaches
    // the full grey.
    int e = step * 256 / kGraySteps;
    for (auto& p : px) {
        int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
            b = static_cast<int>((p >> 16) & 0xFF);
        // The weights add up to 256, so white stays at 255 after the shift.
        int grey = (77 * r + 150 * g + 29 * b) >> 8;
        // Moves each channel towards the grey by e/256: a red of 200 with grey 100 and e at 128
        // becomes 150.
        r += ((grey - r) * e) >> 8;
        g += ((grey - g) * e) >> 8;
        b += ((grey - b) * e) >> 8;
        p = static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 |
            static_cast<uint32_t>(b) << 16 | (p & 0xFF000000u);
    }
    return px;
}

std::string lowered(std::string s) {
    // tolower is undefined for negative values, so characters pass through unsigned char first.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The OpenGL driver's own name for the context current now; empty when there is none.
std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString needs a current context, so it is called only when there is one.
    const unsigned char* name =
        getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
}  // namespace

struct RendererPresenter::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool premultiplied = false;
    // What the renderer reports about itself, which may differ from what create was asked for.
    bool vsync = false;
    std::string glName;
    // Counts drawn frames only; frames skipped as unchanged do not age the textures.
    int frame = 0;
    // The last frame drawn, and whether the window still shows it.
    DrawnFrame shown;
    bool stale = true;
    // Paces the frames left undrawn, which do not wait for the refresh; and every frame, when
    // the driver says it waits for the refresh and does not (`unpaced`).
    FramePacer pacer = FramePacer::forRefreshRate(0);
    bool unpaced = false;

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int lastUsed = 0;
    };
    // By texture id and grayscale step.
    std::map<std::pair<uint64_t, int>, Uploaded> textures;

    ~Impl() {
        // Textures go first, because destroying the renderer frees its textures and would leave
        // these pointers dangling. The window is not destroyed here.
        forgetTextures();
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
    }

    void forgetTextures() {
        for (auto& [k, u] : textures) {
            SDL_DestroyTexture(u.texture);
        }
        textures.clear();
    }

    SDL_Texture* upload(const Texture2D& t, int grayStep) {
        auto key = std::make_pair(t.id(), grayStep);
        auto it = textures.find(key);
        // The version tells whether the pixels have changed since the upload; if not, only the
        // last use is noted.
        if (it != textures.end() && it->second.version == t.version()) {
            it->second.lastUsed = frame;
            return it->second.texture;
        }
        // A changed texture keeps its SDL texture and gets new pixels in place, which relies on an
        // id keeping its size.
        SDL_Texture* tex = it != textures.end() ? it->second.texture : nullptr;
        if (!tex) {
            tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    t.width(), t.height());
            if (!tex) {
                // Nothing is cached on failure, so the next use tries again.
                return nullptr;
            }
            SDL_SetTextureBlendMode(tex, blend);
            SDL_SetTextureScaleMode(tex, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest
                                                                           : SDL_ScaleModeLinear);
        }
        // Works on a copy, as the steps below change the pixels. Grey is applied while they are
        // still premultiplied, before any conversion to straight alpha.
        std::vector<uint32_t> pixels =
            grayStep > 0
                ? grayed(t, grayStep)
                : std::vector<uint32_t>(t.data(), t.data() + static_cast<size_t>(t.width()) *
                                                                 static_cast<size_t>(t.height()));
        if (!premultiplied) {
            Texture2D::Unpremultiply(pixels.data(), pixels.size());
        }
        // The last argument is the length of a row in bytes, at four bytes a pixel.
        SDL_UpdateTexture(tex, nullptr, pixels.data(), t.width() * 4);
        textures[key] = {tex, t.version(), frame};
        return tex;
    }

    void dropUnused() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (frame - it->second.lastUsed > kUnusedFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    void quad(const DrawCommand& c) {
        SDL_Texture* tex = nullptr;
        if (c.texture && c.texture->width() > 0) {
            // An effect of 0.5 gives step 32. Step 0 is also the key of the plain texture, so a
            // grayscale quad without effect shares that copy.
            int step = c.program == ShaderProgram::Grayscale
                           ? static_cast<int>(std::lround(Mathf::Clamp01(c.effect) * kGraySteps))
                           : 0;
            tex = upload(*c.texture, step);
            // A null texture would draw as a plain coloured block, so the quad is left out when
            // the upload fails.
            if (!tex) {
                return;
            }
        }
        // The second colour goes to the two corners at s = 1, so a gradient runs along edgeS.
        SDL_Color c0 = toSdl(c.color, premultiplied),
                  c1 = c.gradient ? toSdl(c.color2, premultiplied) : c0;
        auto vertex = [&](float s, float t, SDL_Color col) {
            Vector2 p = c.origin + c.edgeS * s + c.edgeT * t;
            float u = c.u0 + (c.u1 - c.u0) * s, v = c.v0 + (c.v1 - c.v0) * t;
            // SDL counts v from the first row of pixels, while the commands count from the
            // opposite side, hence the flip.
            return SDL_Vertex{{p.x, p.y}, col, {u, 1 - v}};
        };
        SDL_Vertex v[4] = {vertex(0, 0, c0), vertex(1, 0, c1), vertex(0, 1, c0), vertex(1, 1, c1)};
        // Two triangles that share the edge between corners 1 and 2.
        const int indices[6] = {0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(renderer, tex, v, 4, indices, 6);
    }

    void draw(const DrawList& list) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
        // A starting value that differs from any ordinary clip, so the first command sets its own.
        // After that SDL is called only when the clip changes.
        PixelRect clip{-1, -1, -1, -1};
        for (const auto& c : list.commands) {
            if (!(c.clip == clip)) {
                clip = c.clip;
                SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
                SDL_RenderSetClipRect(renderer, &r);
            }
            if (c.kind == DrawCommand::Kind::Clear) {
                SDL_Color col = toSdl(c.color, false);
                // A clear must replace what is there, so blending is off for the fill and then set
                // back for the quads that follow.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, col.r, col.g, col.b, col.a);
                SDL_Rect r{c.clip.x0, c.clip.y0, c.clip.x1 - c.clip.x0, c.clip.y1 - c.clip.y0};
                SDL_RenderFillRect(renderer, &r);
                SDL_SetRenderDrawBlendMode(renderer, blend);
            } else {
                quad(c);
            }
        }
        // The clip is renderer state and would otherwise last beyond this list.
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    void readBack(std::shared_ptr<Texture2D>& into) const {
        // Read before presenting: afterwards the back buffer's content is undefined.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // A new texture is made each time, so a picture handed out earlier is not overwritten.
        into = std::make_shared<Texture2D>(w, h);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, into->data(), w * 4);
    }
};

RendererPresenter::RendererPresenter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RendererPresenter::~RendererPresenter() = default;

std::unique_ptr<RendererPresenter> RendererPresenter::create(SDL_Window* window, bool vsync,
                                                             std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->window = window;
    impl->renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!impl->renderer) {
        // Without an accelerated renderer, SDL's software one is tried before giving up.
        impl->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl->renderer) {
        if (error) {
            *error = std::string("No renderer for the window: ") + SDL_GetError();
        }
        return nullptr;
    }
    SDL_RendererInfo info;
    impl->vsync = SDL_GetRendererInfo(impl->renderer, &info) == 0 &&
                  (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The renderer has just made its context current, if it has one.
    impl->glName = glRendererName();
    // Textures are premultiplied; use them as they are where the renderer can blend them so.
    SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Setting the mode is also the test for it. If it is refused, Impl keeps ordinary alpha
    // blending, and upload converts pixels to straight alpha.
    if (SDL_SetRenderDrawBlendMode(impl->renderer, premultiplied) == 0) {
        impl->blend = premultiplied;
        impl->premultiplied = true;
    }
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    // If the display or its mode cannot be read, the pacer made for rate 0 stays in use.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        impl->pacer = FramePacer::forRefreshRate(mode.refresh_rate);
    }
    return std::unique_ptr<RendererPresenter>(new RendererPresenter(std::move(impl)));
}

void RendererPresenter::drawableSize(int& w, int& h) const {
    // This is the output size in pixels, which can be larger than the window's size on
    // high-density displays.
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
}

void RendererPresenter::present(const DrawList& frame, std::shared_ptr<Texture2D>* keep) {
    Impl& m = *impl_;
    // Drawing is skipped only if the window still shows the last frame, nothing differs, and no
    // picture is being waited for. An empty keep asks for one, so it forces a draw.
    if (!m.stale && !(keep && !*keep) && FrameDamage::between(m.shown, frame).empty()) {
        // The window shows this frame already: no drawing, but the same pace as a drawn one.
        if (m.vsync) {
            // No present call will wait for the refresh here, so without this sleep the loop would
            // run at full speed.
            std::this_thread::sleep_until(m.pacer.showAt(FramePacer::Clock::now()));
        }
        return;
    }
    ++m.frame;
    m.draw(frame);
    if (keep) {
        m.readBack(*keep);
    }
    // When the driver does not really wait, the sleep comes before the present, so the frame
    // appears at the paced time.
    if (m.unpaced) {
        std::this_thread::sleep_until(m.pacer.showAt(FramePacer::Clock::now()));
    }
    SDL_RenderPresent(m.renderer);
    if (!m.unpaced) {
        auto shown = FramePacer::Clock::now();
        // This branch runs only while unpaced is false, so once the driver is found too fast the
        // setting stays on.
        m.unpaced = m.vsync && m.pacer.shownTooFast(shown);
        // The returned time is not needed; the call passes the pacer the moment this frame was
        // shown.
        m.pacer.showAt(shown);
    }
    m.dropUnused();
    // Recorded after the present, for the next call to compare against.
    m.shown = DrawnFrame::of(frame);
    m.stale = false;
}

void RendererPresenter::invalidate() {
    // The next present draws in full, even if its frame equals the last one.
    impl_->stale = true;
}

void RendererPresenter::deviceReset() {
    // The cached textures are of no more use after a reset; each is uploaded again from its
    // Texture2D when next drawn.
    impl_->forgetTextures();
    impl_->stale = true;
}

std::string RendererPresenter::name() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(impl_->renderer, &info) == 0 ? info.name : "";
}

bool RendererPresenter::waitsForRefresh() const {
    return impl_->vsync;
}

bool RendererPresenter::drawsInSoftware(std::string* what) const {
    std::string renderer = name();
    // The description is filled in whatever the answer turns out to be.
    if (what) {
        *what = impl_->glName.empty() ? renderer : renderer + " (" + impl_->glName + ")";
    }
    if (renderer == "software") {
        return true;
    }
    // An accelerated SDL renderer can still run on an OpenGL driver that computes on the
    // processor, so the driver's name is searched too. Matching part of the lowercase name allows
    // for extra text around it.
    std::string gl = lowered(impl_->glName);
    for (const char* rasteriser :
         {"llvmpipe", "softpipe", "swrast", "software", "gdi generic", "swiftshader"}) {
        if (gl.find(rasteriser) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine::render
