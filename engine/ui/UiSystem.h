#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine::render {
class DrawContext;
class DrawQueue;
}  // namespace engine::render

namespace engine::ui {

class Canvas;
class EventSystem;
class GraphicRaycaster;
class ScrollRect;

// The UI's state for one run: the live canvases, ray receivers, event systems and scroll
// areas, the draw source that puts canvases into each frame, and the frame hook that routes
// input. Made by the first UI component that comes alive after a reset.
class UiSystem {
  public:
    static UiSystem& get();
    static bool exists();
    UiSystem();
    UiSystem(const UiSystem&) = delete;

    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    void add(GraphicRaycaster& raycaster);
    void remove(GraphicRaycaster& raycaster);
    void add(EventSystem& system);
    void remove(EventSystem& system);
    void add(ScrollRect& scroll);
    void remove(ScrollRect& scroll);

    // Live canvases in the order they came alive.
    std::vector<Canvas*> canvases() const;
    EventSystem* currentEventSystem() const;
    // The canvases drawn as units of their own (roots, and nested canvases with their own
    // sorting), in drawing order: camera and world canvases by sorting layer, order and
    // creation, then overlays by order.
    std::vector<Canvas*> drawUnits() const;
    // Sizes root canvases to the screen and runs the layout of every canvas tree.
    void updateCanvases();
    // Every ray target under a screen point, the top-most first.
    std::vector<RaycastResult> raycastAll(Vector2 screenPoint) const;
    // Records one canvas unit into a drawing pass.
    void drawUnit(const Canvas& unit, render::DrawContext& context) const;

  private:
    void fillQueue(render::DrawQueue& queue);
    void routeInput();
    bool takesPointer(const Canvas& unit) const;
    std::vector<const GameObject*> viewports() const;

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<GraphicRaycaster>> raycasters_;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<Ref<ScrollRect>> scrollRects_;
};

}  // namespace engine::ui
