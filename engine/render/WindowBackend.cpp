#include "engine/render/WindowBackend.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlInput.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
// Frames a texture may go unused before its copy on the renderer is dropped.
constexpr int kUnusedFrames = 120;
constexpr int kGraySteps = 64;

SDL_Color toSdl(Color c, bool premultiplied) {
    float a = Mathf::Clamp01(c.a);
    float k = premultiplied ? a : 1.0f;
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r * k), b(c.g * k), b(c.b * k), b(a)};
}

// The texture's pixels with the grayscale program applied (premultiplied stays premultiplied).
std::vector<uint32_t> grayed(const Texture2D& t, int step) {
    std::vector<uint32_t> px(
        t.data(), t.data() + static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()));
    int e = step * 256 / kGraySteps;
    for (auto& p : px) {
        int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
            b = static_cast<int>((p >> 16) & 0xFF);
        int grey = (77 * r + 150 * g + 29 * b) >> 8;
        r += ((grey - r) * e) >> 8;
        g += ((grey - g) * e) >> 8;
        b += ((grey - b) * e) >> 8;
        p = static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 |
            static_cast<uint32_t>(b) << 16 | (p & 0xFF000000u);
    }
    return px;
}
}  // namespace

struct WindowBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool premultiplied = false;
    bool closed = false;
    bool keepFrames = false;
    std::shared_ptr<Texture2D> kept;
    int frame = 0;
    int appliedW = 0, appliedH = 0;
    bool appliedFull = false;
    // What of the platform's switches the window has applied (none yet: SDL's own start-up
    // state, which keeps the display awake, is not the system's setting).
    std::optional<SleepTimeout> appliedSleep;
    int appliedCursorResets = 0;

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int lastUsed = 0;
    };
    // By texture id and grayscale step.
    std::map<std::pair<uint64_t, int>, Uploaded> textures;

    ~Impl() {
        for (auto& [k, u] : textures) {
            SDL_DestroyTexture(u.texture);
        }
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void drawableSize(int& w, int& h) const { SDL_GetRendererOutputSize(renderer, &w, &h); }

    // Makes the screen size follow the window, and the window follow sizes the program sets.
    void syncScreen() {
        int w = 0, h = 0;
        drawableSize(w, h);
        bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (Screen::fullScreen() != appliedFull) {
            SDL_SetWindowFullscreen(window,
                                    Screen::fullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            appliedFull = Screen::fullScreen();
        } else if (!full && (Screen::width() != appliedW || Screen::height() != appliedH)) {
            SDL_SetWindowSize(window, Screen::width(), Screen::height());
        }
        drawableSize(w, h);
        if (w != appliedW || h != appliedH) {
            Screen::setSize(w, h);
            appliedW = Screen::width();
            appliedH = Screen::height();
        }
    }

    // Display sleep and the pointer cursor follow what the program asked of the platform.
    void syncPlatform() {
        SleepTimeout sleep = Application::sleepTimeout();
        if (appliedSleep != sleep) {
            if (sleep == SleepTimeout::NeverSleep) {
                SDL_DisableScreenSaver();
            } else {
                SDL_EnableScreenSaver();
            }
            appliedSleep = sleep;
        }
        int resets = Application::cursorResets();
        if (resets != appliedCursorResets) {
            appliedCursorResets = resets;
            if (SDL_Cursor* standard = SDL_GetDefaultCursor()) {
                SDL_SetCursor(standard);
            }
        }
    }

    SDL_Texture* upload(const Texture2D& t, int grayStep) {
        auto key = std::make_pair(t.id(), grayStep);
        auto it = textures.find(key);
        if (it != textures.end() && it->second.version == t.version()) {
            it->second.lastUsed = frame;
            return it->second.texture;
        }
        SDL_Texture* tex = it != textures.end() ? it->second.texture : nullptr;
        if (!tex) {
            tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    t.width(), t.height());
            if (!tex) {
                return nullptr;
            }
            SDL_SetTextureBlendMode(tex, blend);
            SDL_SetTextureScaleMode(tex, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest
                                                                           : SDL_ScaleModeLinear);
        }
        std::vector<uint32_t> pixels =
            grayStep > 0
                ? grayed(t, grayStep)
                : std::vector<uint32_t>(t.data(), t.data() + static_cast<size_t>(t.width()) *
                                                                 static_cast<size_t>(t.height()));
        if (!premultiplied) {
            Texture2D::Unpremultiply(pixels.data(), pixels.size());
        }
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
            int step = c.program == ShaderProgram::Grayscale
                           ? static_cast<int>(std::lround(Mathf::Clamp01(c.effect) * kGraySteps))
                           : 0;
            tex = upload(*c.texture, step);
            if (!tex) {
                return;
            }
        }
        SDL_Color c0 = toSdl(c.color, premultiplied),
                  c1 = c.gradient ? toSdl(c.color2, premultiplied) : c0;
        auto vertex = [&](float s, float t, SDL_Color col) {
            Vector2 p = c.origin + c.edgeS * s + c.edgeT * t;
            float u = c.u0 + (c.u1 - c.u0) * s, v = c.v0 + (c.v1 - c.v0) * t;
            return SDL_Vertex{{p.x, p.y}, col, {u, 1 - v}};
        };
        SDL_Vertex v[4] = {vertex(0, 0, c0), vertex(1, 0, c1), vertex(0, 1, c0), vertex(1, 1, c1)};
        const int indices[6] = {0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(renderer, tex, v, 4, indices, 6);
    }

    void present(const DrawList& list) {
        ++frame;
        SDL_SetRenderDrawBlendMode(renderer, blend);
        PixelRect clip{-1, -1, -1, -1};
        for (const auto& c : list.commands) {
            if (!(c.clip == clip)) {
                clip = c.clip;
                SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
                SDL_RenderSetClipRect(renderer, &r);
            }
            if (c.kind == DrawCommand::Kind::Clear) {
                SDL_Color col = toSdl(c.color, false);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, col.r, col.g, col.b, col.a);
                SDL_Rect r{c.clip.x0, c.clip.y0, c.clip.x1 - c.clip.x0, c.clip.y1 - c.clip.y0};
                SDL_RenderFillRect(renderer, &r);
                SDL_SetRenderDrawBlendMode(renderer, blend);
            } else {
                quad(c);
            }
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        if (keepFrames) {
            // Read before presenting: afterwards the back buffer's content is undefined.
            int w = 0, h = 0;
            drawableSize(w, h);
            kept = std::make_shared<Texture2D>(w, h);
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, kept->data(), w * 4);
        }
        SDL_RenderPresent(renderer);
        dropUnused();
    }
};

WindowBackend::WindowBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowBackend::~WindowBackend() = default;

std::unique_ptr<WindowBackend> WindowBackend::open(const WindowOptions& options,
                                                   std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<WindowBackend> {
        if (error) {
            *error = what + ": " + SDL_GetError();
        }
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail("SDL video could not start");
    }
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!impl->window) {
        return fail("The window could not be opened");
    }
    // Typed characters come as text events (input fields read them), whatever the platform's
    // default.
    SDL_StartTextInput();
    impl->renderer = SDL_CreateRenderer(
        impl->window, -1,
        SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!impl->renderer) {
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl->renderer) {
        return fail("No renderer for the window");
    }
    // Textures are premultiplied; use them as they are where the renderer can blend them so.
    SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetRenderDrawBlendMode(impl->renderer, premultiplied) == 0) {
        impl->blend = premultiplied;
        impl->premultiplied = true;
    }
    impl->appliedFull = options.fullscreen;
    Screen::fullScreen(options.fullscreen);
    int w = 0, h = 0;
    impl->drawableSize(w, h);
    Screen::setSize(w, h);
    impl->appliedW = Screen::width();
    impl->appliedH = Screen::height();
    impl->appliedCursorResets = Application::cursorResets();
    impl->syncPlatform();
    return std::unique_ptr<WindowBackend>(new WindowBackend(std::move(impl)));
}

int WindowBackend::width() const {
    int w = 0, h = 0;
    impl_->drawableSize(w, h);
    return w;
}

int WindowBackend::height() const {
    int w = 0, h = 0;
    impl_->drawableSize(w, h);
    return h;
}

void WindowBackend::present(const DrawList& frame) {
    impl_->present(frame);
}

bool WindowBackend::pollEvents() {
    SDL_Event e;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    impl_->drawableSize(dw, dh);
    Vector2 window{static_cast<float>(ww), static_cast<float>(wh)};
    Vector2 drawable{static_cast<float>(dw), static_cast<float>(dh)};
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            if (!impl_->closed) {
                impl_->closed = true;
                Application::Quit();
            }
            continue;
        }
        SdlInput::queue(&e, window, drawable);
    }
    impl_->syncScreen();
    impl_->syncPlatform();
    return !impl_->closed;
}

void WindowBackend::keepFrames(bool keep) {
    impl_->keepFrames = keep;
}

std::shared_ptr<Texture2D> WindowBackend::lastFrame() const {
    return impl_->kept;
}

std::string WindowBackend::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(impl_->renderer, &info) == 0 ? info.name : "";
}

bool WindowBackend::vsync() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(impl_->renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

int WindowBackend::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

bool hasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        return false;
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const char* current = SDL_GetCurrentVideoDriver();
    bool real =
        current && std::strcmp(current, "offscreen") != 0 && std::strcmp(current, "dummy") != 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

}  // namespace engine::render
