/*
 * Draws each presented frame in software into a texture that it keeps for reading back.
 */
#include "engine/render/OffscreenBackend.h"

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

OffscreenBackend::OffscreenBackend() = default;
OffscreenBackend::~OffscreenBackend() = default;

int OffscreenBackend::width() const {
    return Screen::width();
}
int OffscreenBackend::height() const {
    return Screen::height();
}

void OffscreenBackend::present(const DrawList& frame) {
    // The picture is replaced only when the frame's size changes. Otherwise it is drawn over, so a
    // pointer kept from lastFrame() shows the newer frame.
    if (!frame_ || frame_->width() != frame.width || frame_->height() != frame.height) {
        frame_ = std::make_shared<Texture2D>(frame.width, frame.height);
    }
    SoftwareRasterizer::draw(frame, *frame_);
    frame_->Apply();
}

}  // namespace engine::render
