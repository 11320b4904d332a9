#include "engine/render/WindowBackend.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererPresenter.h"
#include "engine/render/SdlInput.h"
#include "engine/render/SurfacePresenter.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
bool isOneOf(const char* value, std::initializer_list<const char*> names) {
    if (!value) {
        return false;
    }
    for (const char* n : names) {
        if (std::strcmp(value, n) == 0) {
            return true;
        }
    }
    return false;
}

// The presentation asked for, the environment's choice standing in for Automatic.
Presentation requested(Presentation asked) {
    if (asked != Presentation::Automatic) {
        return asked;
    }
    const char* env = std::getenv("NUV_WINDOW_PRESENTATION");
    if (isOneOf(env, {"renderer"})) {
        return Presentation::Renderer;
    }
    if (isOneOf(env, {"surface"})) {
        return Presentation::Surface;
    }
    if (isOneOf(env, {"checked"})) {
        return Presentation::Checked;
    }
    return Presentation::Automatic;
}

// The first presenter that can draw on the window, in the order the presentation gives.
std::unique_ptr<WindowPresenter> presenterFor(SDL_Window* window, Presentation presentation,
                                              bool vsync, std::string* error) {
    if (presentation == Presentation::Automatic) {
        presentation = hardwareGraphicsLikely() ? Presentation::Checked : Presentation::Surface;
    }
    std::string why;
    if (presentation == Presentation::Renderer) {
        return RendererPresenter::create(window, vsync, error);
    }
    if (presentation == Presentation::Checked) {
        auto renderer = RendererPresenter::create(window, vsync, &why);
        if (renderer && !renderer->drawsInSoftware()) {
            return renderer;
        }
        // Dropped before the surface is taken: SDL keeps a window to one of the two.
        renderer.reset();
    }
    if (auto surface = SurfacePresenter::create(window, vsync, &why)) {
        return surface;
    }
    // No surface of its own (some video drivers): the renderer, whatever draws it.
    auto renderer = RendererPresenter::create(window, vsync, error);
    if (!renderer && error) {
        *error = why + "; " + *error;
    }
    return renderer;
}

// A frame of black: what a frame shows before anything else is drawn on it.
DrawList blankFrame(int width, int height) {
    DrawList blank;
    blank.width = width;
    blank.height = height;
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Clear;
    clear.clip = {0, 0, width, height};
    clear.color = Color::black();
    blank.commands.push_back(clear);
    return blank;
}
}  // namespace

struct WindowBackend::Impl {
    SDL_Window* window = nullptr;
    std::unique_ptr<WindowPresenter> presenter;
    bool closed = false;
    bool keepFrames = false;
    std::shared_ptr<Texture2D> kept;
    int appliedW = 0, appliedH = 0;
    bool appliedFull = false;
    // What of the platform's switches the window has applied (none yet: SDL's own start-up
    // state, which keeps the display awake, is not the system's setting).
    std::optional<SleepTimeout> appliedSleep;
    int appliedCursorResets = 0;

    ~Impl() {
        presenter.reset();
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void drawableSize(int& w, int& h) const { presenter->drawableSize(w, h); }

    // Makes the screen size follow the window, and the window follow sizes the program sets.
    void syncScreen() {
        int w = 0, h = 0;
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
};

WindowBackend::WindowBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowBackend::~WindowBackend() = default;

std::unique_ptr<WindowBackend> WindowBackend::open(const WindowOptions& options,
                                                   std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<WindowBackend> {
        if (error) {
            *error = what;
        }
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("SDL video could not start: ") + SDL_GetError());
    }
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!impl->window) {
        return fail(std::string("The window could not be opened: ") + SDL_GetError());
    }
    // Typed characters come as text events (input fields read them), whatever the platform's
    // default.
    SDL_StartTextInput();
    std::string why;
    impl->presenter =
        presenterFor(impl->window, requested(options.presentation), options.vsync, &why);
    if (!impl->presenter) {
        return fail(why);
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
    // The window shows a defined picture at once, while the first scene still loads (and the
    // first frame, black as well until then, need not be drawn again).
    impl->presenter->present(blankFrame(w, h), nullptr);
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
    impl_->presenter->present(frame, impl_->keepFrames ? &impl_->kept : nullptr);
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
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_RESTORED)) {
            // The window lost its picture, or parts of it: the next frame shows all again.
            impl_->presenter->invalidate();
        } else if (e.type == SDL_RENDER_TARGETS_RESET) {
            impl_->presenter->invalidate();
        } else if (e.type == SDL_RENDER_DEVICE_RESET) {
            impl_->presenter->deviceReset();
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
    return impl_->presenter->name();
}

bool WindowBackend::vsync() const {
    return impl_->presenter->waitsForRefresh();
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
    if (isOneOf(driver, {"offscreen", "dummy"})) {
        return false;
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const char* current = SDL_GetCurrentVideoDriver();
    bool real = current && !isOneOf(current, {"offscreen", "dummy"});
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

bool hardwareGraphicsLikely() {
    if (isOneOf(SDL_GetCurrentVideoDriver(), {"offscreen", "dummy"})) {
        return false;
    }
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software && *software && std::strcmp(software, "0") != 0) {
        return false;
    }
    if (isOneOf(std::getenv("GALLIUM_DRIVER"), {"llvmpipe", "softpipe", "swr"})) {
        return false;
    }
#ifdef __linux__
    // Mesa and the vendors' drivers reach a card through a device node; with none, OpenGL
    // falls back to rasterising in software.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) {
            return true;
        }
    }
    return std::filesystem::exists("/dev/nvidiactl", ec);
#else
    return true;
#endif
}

}  // namespace engine::render
