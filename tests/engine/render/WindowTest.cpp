/*
 * Checks the SDL side of the engine: events turned into Input state, and frames shown in a real
 * window. The input tests build SDL events by hand, queue them through feed and call h.step(),
 * after which Input reports them. The window tests open a WindowBackend and skip themselves where
 * none can be opened. To compare pictures, they hand the window to the RenderSystem, step once per
 * frame, and hold the frame read back from the window against renderFrame's off-screen picture of
 * the same scene.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "RenderFixture.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Module.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlInput.h"
#include "engine/render/WindowBackend.h"

using namespace engine;
using namespace engine::render;
using rendertest::near;

namespace {

// A window of 640 x 360 SDL units shown on 1280 x 720 pixels.
void feed(SDL_Event e) {
    // Window units are doubled to pixels and y is turned over: (10, 20) becomes (20, 720 - 40) =
    // (20, 680).
    SdlInput::queue(&e, {640, 360}, {1280, 720});
}

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    // SDL_Event is a union, so it is zeroed first and then just the member that matches the type
    // is filled in. The helpers below do the same.
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
// SDL gives finger positions as shares of the window from 0 to 1, measured from the top left,
// unlike the mouse's window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInputs, MouseComesInScreenPixelsFromTheBottomLeft) {
    engine::testing::Harness h;
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    // Both presses go in before one step, so the step must keep every queued event rather than the
    // last. The right button is number 1 in Input, and 2 stays up.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));
    h.step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(2));
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 680, 0));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 320;
    move.motion.y = 0;
    feed(move);
    feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 320, 0));
    h.step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The right button was never released, so it still counts as held in the second step, while
    // the left one reports its release.
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(640, 720, 0));
}

TEST(SdlInputs, KeysMapToKeyCodesAndRepeatsAreIgnored) {
    engine::testing::Harness h;
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    for (Case c :
         {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_7, KeyCode::Alpha7},
          Case{SDLK_KP_0, KeyCode::Keypad0}, Case{SDLK_KP_9, KeyCode::Keypad9},
          Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_RETURN, KeyCode::Return},
          Case{SDLK_LEFT, KeyCode::LeftArrow}, Case{SDLK_F12, KeyCode::F12},
          Case{SDLK_BACKSPACE, KeyCode::Backspace}, Case{SDLK_CAPSLOCK, KeyCode::None}}) {
        EXPECT_EQ(SdlInput::keyFromSdl(c.sdl), c.key) << c.sdl;
    }
    feed(key(SDL_KEYDOWN, SDLK_ESCAPE));
    h.step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // SDL keeps sending key-down events while a key is held. Only GetKeyDown must ignore them;
    // GetKey stays true until the key-up event.
    feed(key(SDL_KEYDOWN, SDLK_ESCAPE, true));
    h.step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "a held key's repeats are not new presses";
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    feed(key(SDL_KEYUP, SDLK_ESCAPE));
    h.step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(SdlInputs, TypedTextAndTheWheelCome) {
    engine::testing::Harness h;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "ș");
    // The event is passed by value, so the same buffer can be refilled for the next piece. Text
    // from one step is joined in order, and the first piece is a single letter of more than one
    // byte.
    feed(text);
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "-?");
    feed(text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    feed(wheel);
    // Flipped events have both axes negated before they are added: (0, 2) plus -(1, 1) gives (-1,
    // 1) for the step.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports it reversed
    wheel.wheel.x = 1;
    wheel.wheel.y = 1;
    feed(wheel);
    h.step();
    EXPECT_EQ(Input::inputString(), "ș-?");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(-1, 1));
}

TEST(SdlInputs, FingersBecomeTouchesWithSmallReusedIds) {
    engine::testing::Harness h;
    feed(finger(SDL_FINGERDOWN, 901, 0.25f, 0.25f));
    feed(finger(SDL_FINGERDOWN, 902, 0.5f, 0.5f));
    h.step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // x is 0.25 * 1280 = 320, and y is (1 - 0.25) * 720 = 540 because the screen counts from the
    // bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 540));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    feed(finger(SDL_FINGERUP, 901, 0.25f, 0.25f));
    h.step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is still listed in the step that reports it. This further step drops it and
    // frees id 0 for the next finger.
    h.step();
    feed(finger(SDL_FINGERDOWN, 903, 0.1f, 0.9f));
    h.step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The index in the list is not the finger id: the finger still down has moved up to index 0
    // with id 1, and the new one comes second with id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the free id is taken again";
}

class Window : public rendertest::RenderTest {};

TEST_F(Window, DrawsTheSameFrameAsTheOffscreenPicture) {
    std::string error;
    auto window = WindowBackend::open({"test", 320, 180, false, false}, &error);
    if (!window) {
        GTEST_SKIP() << "no window here: " << error;
    }
    // Opening the window sets the screen size, so sprites and the off-screen picture below use the
    // window's pixels.
    EXPECT_EQ(Screen::width(), window->width());
    EXPECT_EQ(Screen::height(), window->height());
    makeCamera({0, 0, 1, 1});
    makeSprite("red", {1, 0, 0, 1}, {-3, 0, 0}).transform().localScale({3, 3, 1});
    auto& half = makeSprite("half", {0, 1, 0, 1}, {3, 0, 0});
    half.color = {1, 1, 1, 0.5f};
    half.transform().localScale({3, 3, 1});
    // Must be on before the step, or there would be no frame to read back.
    window->keepFrames(true);
    // Ownership moves to the RenderSystem on the next line, so this plain pointer is kept to reach
    // the window afterwards. It is valid only as long as the RenderSystem holds the window.
    WindowBackend* shown = window.get();
    RenderSystem::get().attach(std::move(window));
    h.step();
    auto frame = shown->lastFrame();
    ASSERT_TRUE(frame);
    auto picture = render::renderFrame();
    int w = picture->width(), hgt = picture->height();
    // Points are given as shares of the picture, since the window may not have the size asked for.
    // They fall on the background, the red sprite, the half-transparent one and the background
    // again, all away from sprite edges.
    for (auto [fx, fy] : {std::pair{0.5f, 0.9f}, std::pair{0.33f, 0.5f}, std::pair{0.67f, 0.5f},
                          std::pair{0.1f, 0.1f}}) {
        int x = static_cast<int>(fx * w), y = static_cast<int>(fy * hgt);
        EXPECT_TRUE(near(frame->GetPixel(x, y), picture->GetPixel(x, y), 3.0f / 255))
            << x << "," << y;
    }
    // One step presents one frame; the off-screen render is not counted.
    EXPECT_EQ(RenderSystem::get().framesPresented(), 1);
}

// A way of presenting, and how closely its frames match the off-screen picture.
struct Way {
    Presentation presentation;
    // Shown in failure messages and used as the suffix of the test's name, so it has to be unique
    // and made of letters, digits or underscores.
    const char* name;
    float tolerance;  // SDL_Renderer filters and rounds its own way
    bool everyPixel;  // else quad edges may fall either way
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Way.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

class WindowPresentation : public rendertest::RenderTest,
                           public ::testing::WithParamInterface<Way> {};

// Every way of presenting shows the frames the off-screen picture shows, as they change:
// what the window was given is read back after each frame.
TEST_P(WindowPresentation, ShowsTheOffscreenFramesAsTheyChange) {
    const Way way = GetParam();
    std::string error;
    auto window = WindowBackend::open({"test", 320, 180, false, false, way.presentation}, &error);
    if (!window) {
        GTEST_SKIP() << "no window here: " << error;
    }
    // The name tells which path was really taken. For Checked no name is asserted, and the pixels
    // alone decide.
    if (way.presentation == Presentation::Surface) {
        EXPECT_EQ(window->rendererName(), "window surface");
    } else if (way.presentation == Presentation::Renderer) {
        EXPECT_NE(window->rendererName(), "window surface");
    }
    makeCamera({0, 0, 1, 1});
    auto& red = makeSprite("red", {1, 0, 0, 1}, {-3, 0, 0});
    red.transform().localScale({3, 3, 1});
    auto& half = makeSprite("half", {0, 1, 0, 1}, {3, 0, 0});
    half.color = {1, 1, 1, 0.5f};
    half.transform().localScale({3, 3, 1});
    window->keepFrames(true);
    WindowBackend* shown = window.get();
    RenderSystem::get().attach(std::move(window));
    // Each change builds on the ones before it, so the order matters. The two empty ones cover the
    // first frame and a frame equal to its predecessor, where leftovers of an older picture would
    // show up.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            red.transform().position({-2, 1, 0});
        },
        [] {},  // nothing changes: the window keeps showing the same
        [&] { half.gameObject().SetActive(false); },
        [&] {
            red.color = {1, 1, 1, 0.25f};
        },
    };
    int step = 0;
    for (const auto& change : changes) {
        change();
        h.step();
        auto frame = shown->lastFrame();
        ASSERT_TRUE(frame) << step;
        auto picture = render::renderFrame();
        ASSERT_EQ(frame->width(), picture->width());
        ASSERT_EQ(frame->height(), picture->height());
        int wrong = 0;
        // Starts at 1 because the edge test reads the neighbours at x - 1 and y - 1. Where edges
        // may differ, every third pixel in each direction is enough; otherwise the whole picture
        // from there on is compared.
        for (int y = 1; y < picture->height(); y += way.everyPixel ? 1 : 3) {
            for (int x = 1; x < picture->width(); x += way.everyPixel ? 1 : 3) {
                Color want = picture->GetPixel(x, y);
                // A pixel counts as an edge if its left or lower neighbour in the wanted picture
                // has another colour. Such pixels are skipped, as the renderer may place the
                // border of a quad one pixel differently.
                bool edge = !way.everyPixel && !(picture->GetPixel(x - 1, y) == want &&
                                                 picture->GetPixel(x, y - 1) == want);
                // The increment stands last so that it runs for real mismatches alone. The first
                // four are reported in detail and the rest are just counted, which keeps a wholly
                // wrong frame from flooding the log.
                if (!edge && !near(frame->GetPixel(x, y), want, way.tolerance) && ++wrong < 5) {
                    ADD_FAILURE() << "frame " << step << " at " << x << "," << y << ": "
                                  << near(frame->GetPixel(x, y), want, way.tolerance).message();
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "frame " << step;
        ++step;
    }
    // Five changes, one step each. A frame in which nothing changed counts as presented too.
    EXPECT_EQ(RenderSystem::get().framesPresented(), 5);
}

// The surface path gets one and a half 8-bit levels of tolerance and is compared pixel by pixel;
// the other two get three levels and skip edges.
INSTANTIATE_TEST_SUITE_P(Ways, WindowPresentation,
                         ::testing::Values(Way{Presentation::Surface, "Surface", 1.5f / 255, true},
                                           Way{Presentation::Checked, "Checked", 3.0f / 255, false},
                                           Way{Presentation::Renderer, "Renderer", 3.0f / 255,
                                               false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a graphics card (SDL's off-screen and dummy drivers have none) the window draws on
// its surface; the environment variable picks another way for the automatic choice alone.
TEST_F(Window, TheAutomaticChoiceFollowsTheMachineAndTheEnvironment) {
    struct Case {
        const char* env;  // null: unset
        Presentation asked;
        bool surface;
    };
    // The last two rows set the variable against an explicit request, which must win. An unknown
    // value counts as if the variable were unset.
    const Case cases[] = {
        {nullptr, Presentation::Automatic, true},   {"renderer", Presentation::Automatic, false},
        {"surface", Presentation::Automatic, true}, {"nonsense", Presentation::Automatic, true},
        {"renderer", Presentation::Surface, true},  {"surface", Presentation::Renderer, false},
    };
    for (const Case& c : cases) {
        if (c.env) {
            setenv("NUV_WINDOW_PRESENTATION", c.env, 1);
        } else {
            unsetenv("NUV_WINDOW_PRESENTATION");
        }
        std::string error;
        auto window = WindowBackend::open({"test", 64, 36, false, false, c.asked}, &error);
        // Cleared straight after opening, before the skip below can leave the test, so the setting
        // does not leak into later tests.
        unsetenv("NUV_WINDOW_PRESENTATION");
        if (!window) {
            GTEST_SKIP() << "no window here: " << error;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        if (c.asked == Presentation::Automatic && !c.env && driver &&
            std::string(driver) != "offscreen" && std::string(driver) != "dummy") {
            continue;  // a real display: the machine decides
        }
        // Compares two truth values, so a row with false fails if the window falls back to its
        // surface.
        EXPECT_EQ(window->rendererName() == "window surface", c.surface)
            << (c.env ? c.env : "unset") << " -> " << window->rendererName();
    }
}

TEST_F(Window, ClosingTheWindowAsksToQuit) {
    auto window = WindowBackend::open({"test", 200, 100, false, false});
    if (!window) {
        GTEST_SKIP() << "no window here";
    }
    // Handles whatever opening the window has queued and shows that the loop goes on without a
    // quit event, so the false below comes from the pushed one.
    EXPECT_TRUE(window->pollEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->pollEvents());
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(Window, DisplaySleepFollowsTheApplicationSetting) {
    auto window = WindowBackend::open({"test", 200, 100, false, false});
    if (!window) {
        GTEST_SKIP() << "no window here";
    }
    // SDL by default turns the screen saver off when its video starts, so this holds only if
    // opening the window leaves it enabled.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the system's own setting until the program asks";
    Application::sleepTimeout(SleepTimeout::NeverSleep);
    // The setting is passed to SDL while events are polled, so each change needs a poll before it
    // can be seen.
    window->pollEvents();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Application::sleepTimeout(SleepTimeout::SystemSetting);
    window->pollEvents();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(Window, CursorResetsReachTheWindow) {
    auto window = WindowBackend::open({"test", 200, 100, false, false});
    if (!window) {
        GTEST_SKIP() << "no window here";
    }
    SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!hand || !SDL_GetDefaultCursor()) {
        // Either cursor may be missing here. SDL_FreeCursor accepts null, so one call covers both
        // cases before the skip.
        SDL_FreeCursor(hand);
        GTEST_SKIP() << "this video driver has no cursors";
    }
    SDL_SetCursor(hand);
    // A poll without a request must leave the program's own cursor alone. ResetCursor takes effect
    // at the next poll.
    window->pollEvents();
    EXPECT_EQ(SDL_GetCursor(), hand) << "no reset asked";
    Application::ResetCursor();
    window->pollEvents();
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    // The test created this cursor and has to free it; the default cursor belongs to SDL.
    SDL_FreeCursor(hand);
}

}  // namespace
