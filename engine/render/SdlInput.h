#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine::render {

// Turns SDL events into engine input (Input::queue). Mouse buttons become 0 left, 1 right,
// 2 middle; positions become screen pixels with the origin at the bottom left; fingers keep
// small ids for as long as they touch. SDL also reports the first finger as the mouse, so the
// mouse stands for the primary touch. The SDL types stay out of this header: the event is
// passed as a pointer to an SDL_Event.
class SdlInput {
  public:
    // The key of an SDL key code (SDLK_...); KeyCode::None for keys the engine does not know.
    static KeyCode keyFromSdl(int sdlKeycode);
    // Queues the input of one SDL event. `windowSize` is the window in SDL's window
    // coordinates, `drawableSize` in pixels (they differ on high-density screens). False when
    // the event is not input.
    static bool queue(const void* sdlEvent, Vector2 windowSize, Vector2 drawableSize);
};

}  // namespace engine::render
