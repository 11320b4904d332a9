/*
 * Turns pointer events into a scale and a tint. Start records the resting scale and subscribes
 * onPointer, and the four handled event types end in show, which multiplies that recorded scale,
 * so repeated events do not add up. OnDisable puts the resting look back.
 */
#include "src/video/VideoButtonFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"

namespace NuvUtils::Video {

using Events::MouseEventType;

void VideoButtonFeedback::Start() {
    restScale_ = transform().localScale();
    started_ = true;
    if (auto* events = GetComponent<Events::MouseEventSystem>()) {
        events->MouseEvent.add(this, &VideoButtonFeedback::onPointer);
    }
    // Enter and exit come only while the processor produces hover events.
    Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
}

void VideoButtonFeedback::OnDisable() {
    over_ = false;
    // Before Start has run, restScale_ is still (1, 1, 1), and show would write that over the
    // object's own scale.
    if (!started_) {
        return;
    }
    show(1, engine::Color::white());
}

void VideoButtonFeedback::onPointer(engine::GameObject*, MouseEventType type) {
    switch (type) {
        case MouseEventType::ENTER:
            over_ = true;
            show(hoverScale, hoverColor);
            break;
        case MouseEventType::EXIT:
            over_ = false;
            show(1, engine::Color::white());
            break;
        case MouseEventType::DOWN:
            show(pressedScale, pressedColor);
            break;
        case MouseEventType::UP:
            // A press dragged off the button has already had EXIT clear over_, so its release
            // gives scale 1, not hoverScale.
            if (over_) {
                show(hoverScale, hoverColor);
            } else {
                show(1, engine::Color::white());
            }
            break;
        default:
            break;
    }
}

void VideoButtonFeedback::show(float scale, engine::Color color) {
    transform().localScale(restScale_ * scale);
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        renderer->color = color;
    }
}

}  // namespace NuvUtils::Video
