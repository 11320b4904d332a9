#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils {

// State of the black overlay itself.
enum class FadeState : int32_t {
    // The overlay covers the view.
    VISIBLE = 0,
    // The overlay is transparent and switched off.
    INVISIBLE = 1,
    // A fade is running.
    IN_TRANSITION = 2,
};

// Name of a state ("VISIBLE", "INVISIBLE", "IN_TRANSITION").
const char* ToString(FadeState state);

// A black overlay over the whole view that games fade in and out to hide a change of level;
// each change of state is reported through FadeEvent.
class FadeScreen : public engine::Component {
  public:
    // A listener of state changes: the overlay and its new state.
    using FadeDeleage = std::function<void(FadeScreen* target, FadeState state)>;

    // Creates the object "FadeScreen" with an overlay on the sorting layer `layerName`, opaque
    // for any initial state but INVISIBLE, and switched off until a fade begins.
    static FadeScreen& CreateFadeScreen(FadeState initialState, const std::string& layerName);

    // Covers the view: transparent to black in `speed` seconds.
    void FadeIn(float speed);
    // Uncovers the view: black to transparent in `speed` seconds, then switches off.
    void FadeOut(float speed);
    // Fades in, stays `delay` seconds, fades out.
    void FadeInOut(float speed, float delay);
    // Ends the overlay's life in `stateAfterKill` (VISIBLE or INVISIBLE; IN_TRANSITION raises
    // ArgumentError "Invalid state for kill!"). Running fades are completed first, with their
    // events; later fades are ignored.
    void KillFade(FadeState stateAfterKill, bool triggerEvent);

    FadeState CurrentState() const { return currentState; }

    // Subscribe here to hear of every change of state.
    engine::Event<FadeScreen*, FadeState> FadeEvent;
    // The renderer that draws the overlay.
    engine::Ref<engine::SpriteRenderer> sRenderer;
    // The overlay's sorting layer.
    std::string layerName;
    // The colour of the invisible state.
    engine::Color transparent{0, 0, 0, 0};
    // Stopped for good; further fades are ignored.
    bool Killed = false;

  private:
    void init();
    // The common guards of the fades; false when the call must be ignored.
    bool mayStartFade();
    void setColor(engine::Color color);
    void changeState(FadeState state);
    engine::Routine fadeInOut(float speed, float delay);

    FadeState currentState = FadeState::INVISIBLE;
};

}  // namespace NuvUtils
