/*
 * Shows and hides a panel through the canvas on its own object, and falls back on switching the
 * whole object off when it has no canvas.
 */
#include "src/ui/InterfaceCanvasElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace NuvUtils::UI {

void InterfaceCanvasElement::dispatchClosed() {
    ElementClosed.invoke(*this);
}

void InterfaceCanvasElement::Awake() {
    findCanvas();
}

void InterfaceCanvasElement::findCanvas() {
    // A canvas already set is kept; the lookup repeats on later calls while none is found.
    if (!canvas) {
        canvas = engine::Ref<engine::ui::Canvas>(GetComponent<engine::ui::Canvas>());
    }
}

void InterfaceCanvasElement::showPanel() {
    if (!gameObject().activeSelf()) {
        // An element kept switched off in its scene wakes (and finds its canvas) here.
        gameObject().SetActive(true);
    }
    findCanvas();
    if (canvas) {
        canvas->enabled(true);
    }
}

void InterfaceCanvasElement::hidePanel() {
    if (canvas) {
        canvas->enabled(false);
    } else {
        gameObject().SetActive(false);
    }
}

bool InterfaceCanvasElement::panelShown() const {
    // Without a canvas, an active object counts as shown.
    return gameObject().activeInHierarchy() && (!canvas || canvas->enabled());
}

}  // namespace NuvUtils::UI
