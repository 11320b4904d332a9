/*
 * Keeps size, safe area, mode list and full-screen flag in one lazily created record that the
 * accessors reach through state(). Setters only write to that record, and other code has to read
 * it for anything to change on a display. Statics::resetAll drops the record, and the next call
 * starts again from the defaults below.
 */
#include "engine/core/Screen.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1920, height = 1080;
    bool customSafeArea = false;
    Rect safe;
    bool fullScreen = false;
    std::vector<Resolution> list{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
};
ScreenState& state() { return StaticSlot<ScreenState>::get(); }
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
void Screen::setSize(int width, int height) {
    // Zero and negative sizes become 1, so both sides stay positive: setSize(0, -5) gives 1 x 1.
    state().width = width > 0 ? width : 1;
    state().height = height > 0 ? height : 1;
}
Rect Screen::safeArea() {
    auto& s = state();
    // Until setSafeArea is called the area follows the current size; after that the stored
    // rectangle stays, even when the size changes.
    return s.customSafeArea ? s.safe
                            : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::setSafeArea(const Rect& area) {
    state().customSafeArea = true;
    state().safe = area;
}
Resolution Screen::currentResolution() { return {state().width, state().height, 60}; }
const std::vector<Resolution>& Screen::resolutions() { return state().list; }
void Screen::setResolutions(std::vector<Resolution> list) { state().list = std::move(list); }
void Screen::SetResolution(int width, int height, bool fullScreen) {
    setSize(width, height);
    state().fullScreen = fullScreen;
}
bool Screen::fullScreen() { return state().fullScreen; }
void Screen::fullScreen(bool value) { state().fullScreen = value; }

}  // namespace engine
