/*
 * Turns mouse event capture off before showing its panel, and on closing hides the panel first and
 * notifies listeners later.
 */
#include "src/magazine/CuprinsCanvas.h"

#include "engine/ui/Button.h"
#include "src/events/MouseEventProccessor.h"

namespace NuvUtils::Interface {

void CuprinsCanvas::Start() {
    if (closeButton && !wired_) {
        // Keeps a repeated Start from adding closeMe twice.
        wired_ = true;
        closeButton->onClick.add(this, &CuprinsCanvas::closeMe);
    }
}

void CuprinsCanvas::Activate() {
    Events::MouseEventProccessor::Instance()->captureEvents(false);
    showPanel();
}

void CuprinsCanvas::closeMe() {
    hidePanel();
    Invoke([this] { dispatchClosed(); }, CLOSE_DELAY);
}

}  // namespace NuvUtils::Interface
