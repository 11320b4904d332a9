/*
 * Keeps lists of live UI components and, from them, lays out, draws and hit-tests canvases. At the
 * start of a frame a hook passes input to the current event system; the draw source later updates
 * the layout and queues one callback per draw unit, and a hook at the end of the frame updates the
 * layout again. Drawing and raycastAll share the unit order of drawUnits and the traversal of
 * TreeWalker, so what is painted last is hit first. The lists hold Refs, and their readers skip
 * entries that are dead or inactive.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldMatrix.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine::ui {

namespace {

// Takes the item out before appending it, along with dead entries, so it stands in the list once
// and adding it again moves it to the end: [A, dead, B] plus A gives [B, A].
template <typename T>
void addLive(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
    list.emplace_back(&item);
}

// Sweeps out dead entries too; an item that is not listed is no error.
template <typename T>
void removeLive(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

// Gives the axis-aligned box around the four transformed corners, since a clip is a plain screen
// rectangle. For a rotated rectangle the box is larger than the shape: a 2 by 2 square turned by
// 45 degrees gives about 2.83 on each side.
Rect screenBox(const Rect& r, const render::Affine2D& toScreen) {
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 corner : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()},
                           Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
        Vector2 p = toScreen.apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Walks the graphics of one canvas unit in drawing order, with the clip rectangles of masks and
// scroll viewports and the alpha handed down by hidden graphics. Canvases inside the unit that
// sort on their own are their own units and are skipped.
class TreeWalker {
  public:
    TreeWalker(const Canvas& unit, const render::Affine2D& worldToScreen,
               std::vector<const GameObject*> viewports)
        : unit_(unit), worldToScreen_(worldToScreen), viewports_(std::move(viewports)) {}
    virtual ~TreeWalker() = default;

    // The start object is marked as the unit, because its own canvas may sort on its own and would
    // otherwise end the walk at once.
    void run() { walk(unit_.gameObject(), 1, true); }

  protected:
    // `hidden`: the graphic is the invisible graphic of a mask (it still takes the pointer).
    virtual void visitGraphic(const Graphic& graphic, const render::Affine2D& toScreen, float alpha,
                              bool hidden) = 0;
    // Called in pairs around the children of a clipping object, so an implementation can keep a
    // stack.
    virtual void enterClip(const Rect& screenRect) = 0;
    virtual void leaveClip() = 0;

  private:
    // Visits an object's own graphics before its children, so children paint over parents. An
    // inactive object ends its whole branch.
    void walk(const GameObject& go, float alpha, bool isUnit) {
        if (!go.activeSelf()) {
            return;
        }
        if (!isUnit) {
            // A nested canvas that is disabled or does not override sorting stays part of this
            // unit.
            if (auto* c = go.GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) {
                return;
            }
        }
        const Mask* mask = go.GetComponent<Mask>();
        if (mask && !mask->enabled()) {
            mask = nullptr;
        }
        bool hideOwn = mask && !mask->showMaskGraphic;
        render::Affine2D toScreen = worldToScreen_ * render::worldMatrixOf(go.transform());
        // The factors of all graphics on the object, disabled ones included, are multiplied before
        // any is visited, so they share one alpha. An incoming 0.5 and a factor of 0.5 here give
        // 0.25, which the children inherit.
        float own = alpha;
        for (const auto& c : go.components()) {
            if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
                own *= g->subtreeAlpha();
            }
        }
        for (const auto& c : go.components()) {
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) {
                visitGraphic(*g, toScreen, own, hideOwn);
            }
        }
        auto* rt = dynamic_cast<const RectTransform*>(&go.transform());
        // The clip opens after the object's own graphics were visited, so they are cut by
        // ancestors but not by this box. A scroll viewport clips even without a Mask.
        bool clips = rt && (mask || std::find(viewports_.begin(), viewports_.end(), &go) !=
                                        viewports_.end());
        if (clips) {
            enterClip(screenBox(rt->rect(), toScreen));
        }
        for (size_t i = 0; i < go.children().size(); ++i) {
            walk(*go.children()[i], own, false);
        }
        if (clips) {
            leaveClip();
        }
    }

    const Canvas& unit_;
    render::Affine2D worldToScreen_;
    std::vector<const GameObject*> viewports_;
};

// Paints graphics through the context, whose clip stack follows the walk. Graphics with alpha 0
// are skipped, and so is everything below them, because the product stays 0.
class DrawWalker : public TreeWalker {
  public:
    DrawWalker(const Canvas& unit, render::DrawContext& context,
               std::vector<const GameObject*> viewports)
        : TreeWalker(unit, context.worldToScreen(), std::move(viewports)), context_(context) {}

  protected:
    void visitGraphic(const Graphic& graphic, const render::Affine2D& toScreen, float alpha,
                      bool hidden) override {
        if (!hidden && alpha > 0) {
            graphic.draw(context_, toScreen, alpha);
        }
    }
    void enterClip(const Rect& screenRect) override { context_.pushClip(screenRect); }
    void leaveClip() override { context_.popClip(); }

  private:
    render::DrawContext& context_;
};

// Collects every ray target under the point instead of stopping at the first; raycastAll sorts
// them. Alpha and `hidden` are ignored, so a graphic faded to 0 can still be hit.
class RayWalker : public TreeWalker {
  public:
    RayWalker(const Canvas& unit, Vector2 point, int rank, std::vector<const GameObject*> viewports,
              std::vector<RaycastResult>& out)
        : TreeWalker(unit, unit.worldToScreen(), std::move(viewports)),
          unit_(unit),
          point_(point),
          rank_(rank),
          out_(out) {}

  protected:
    void visitGraphic(const Graphic& graphic, const render::Affine2D& toScreen, float,
                      bool) override {
        // Counted before the filters, so depth is the place in drawing order even when graphics in
        // between are no ray targets.
        int depth = depth_++;
        if (!graphic.raycastTarget || outsideClip_ > 0) {
            return;
        }
        // A transform scaled flat has no inverse and covers no area that could be hit.
        if (std::fabs(toScreen.determinant()) < 1e-12f) {
            return;
        }
        // The point is tested in the graphic's own space, so a rotated graphic is hit by its real
        // shape and not by its screen box.
        Vector2 local = toScreen.inverse().apply(point_);
        if (!graphic.rectTransform().rect().Contains(local)) {
            return;
        }
        RaycastResult hit;
        hit.gameObject = Ref<GameObject>(&graphic.gameObject());
        hit.graphic = Ref<Graphic>(const_cast<Graphic*>(&graphic));
        hit.canvas = Ref<Canvas>(const_cast<Canvas*>(&unit_));
        hit.sortingRank = rank_;
        hit.depth = depth;
        hit.screenPosition = point_;
        out_.push_back(hit);
    }
    void enterClip(const Rect& screenRect) override {
        // Each clip's answer is remembered so that leaveClip takes back just what was added. With
        // the point inside an outer clip but outside an inner one, the count is 1 within the inner
        // one and returns to 0 after it.
        bool inside = screenRect.Contains(point_);
        clips_.push_back(inside);
        outsideClip_ += inside ? 0 : 1;
    }
    void leaveClip() override {
        if (!clips_.empty()) {
            outsideClip_ -= clips_.back() ? 0 : 1;
            clips_.pop_back();
        }
    }

  private:
    const Canvas& unit_;
    Vector2 point_;
    int rank_;
    std::vector<RaycastResult>& out_;
    std::vector<bool> clips_;
    int outsideClip_ = 0;
    int depth_ = 0;
};

// Sizes set by layout controllers, parents before children, all widths before all heights.
void controlTree(GameObject& go, int axis) {
    if (!go.activeSelf()) {
        return;
    }
    if (dynamic_cast<RectTransform*>(&go.transform())) {
        // Fitters run before the groups on the same object, so a group works with the size already
        // fitted along this axis.
        for (auto* fitter : go.GetComponents<ContentSizeFitter>()) {
            if (fitter->enabled()) {
                fitter->setLayoutAlongAxis(axis);
            }
        }
        for (auto* group : go.GetComponents<LayoutGroup>()) {
            if (group->enabled()) {
                group->setLayoutAlongAxis(axis);
            }
        }
    }
    for (size_t i = 0; i < go.children().size(); ++i) {
        controlTree(*go.children()[i], axis);
    }
}

}  // namespace

UiSystem& UiSystem::get() {
    return StaticSlot<UiSystem>::get();
}

bool UiSystem::exists() {
    return StaticSlot<UiSystem>::exists();
}

// The callbacks capture no pointer and look the instance up on each call, so none of them can
// reach a system that a reset has removed.
UiSystem::UiSystem() {
    // Both registrations are state: a reset forgets them together with this object.
    render::RenderSystem::get().addSource([](render::DrawQueue& queue) {
        if (UiSystem::exists()) {
            UiSystem::get().fillQueue(queue);
        }
    });
    FrameHooks::add(FramePhase::BeginFrame, HookOrder::Ui, [] {
        if (UiSystem::exists()) {
            UiSystem::get().routeInput();
        }
    });
    // Between frames the rectangles are laid out, also those of a scene loaded just now.
    FrameHooks::add(FramePhase::EndOfFrame, HookOrder::Ui, [] {
        if (UiSystem::exists()) {
            UiSystem::get().updateCanvases();
        }
    });
}

void UiSystem::add(Canvas& canvas) {
    addLive(canvases_, canvas);
}
void UiSystem::remove(Canvas& canvas) {
    removeLive(canvases_, canvas);
}
void UiSystem::add(GraphicRaycaster& raycaster) {
    addLive(raycasters_, raycaster);
}
void UiSystem::remove(GraphicRaycaster& raycaster) {
    removeLive(raycasters_, raycaster);
}
void UiSystem::add(EventSystem& system) {
    addLive(eventSystems_, system);
}
void UiSystem::remove(EventSystem& system) {
    removeLive(eventSystems_, system);
}
void UiSystem::add(ScrollRect& scroll) {
    addLive(scrollRects_, scroll);
}
void UiSystem::remove(ScrollRect& scroll) {
    removeLive(scrollRects_, scroll);
}

// Filters without pruning, so it can stay const. The raw pointers are meant for use at once, since
// a canvas may be destroyed later.
std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const auto& c : canvases_) {
        if (c && c->isActiveAndEnabled()) {
            out.push_back(c.get());
        }
    }
    return out;
}

EventSystem* UiSystem::currentEventSystem() const {
    // The first active system in registration order wins.
    for (const auto& e : eventSystems_) {
        if (e && e->isActiveAndEnabled()) {
            return e.get();
        }
    }
    return nullptr;
}

std::vector<Canvas*> UiSystem::drawUnits() const {
    std::vector<Canvas*> world, overlay;
    for (Canvas* c : canvases()) {
        // A canvas that takes its sorting from another is drawn within that one's walk.
        if (c->sortingCanvas() != c) {
            continue;
        }
        (c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? overlay : world).push_back(c);
    }
    // The layer outranks the order: layer 0 with order 5 comes before layer 1 with order 0.
    // Creation order settles ties, so equal canvases do not swap places between frames.
    std::stable_sort(world.begin(), world.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayerValue() != b->sortingLayerValue()) {
            return a->sortingLayerValue() < b->sortingLayerValue();
        }
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->creationOrder() < b->creationOrder();
    });
    // The sorting layer plays no part among overlays.
    std::stable_sort(overlay.begin(), overlay.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->creationOrder() < b->creationOrder();
    });
    // Overlays go last and so lie above every world unit; raycastAll uses the position in this
    // list as the rank.
    world.insert(world.end(), overlay.begin(), overlay.end());
    return world;
}

void UiSystem::updateCanvases() {
    for (Canvas* c : canvases()) {
        // Nested canvases are reached through their root's tree, so handling them here too would
        // lay them out twice.
        if (!c->isRootCanvas()) {
            continue;
        }
        c->fitToScreen();
        // The screen size is set before this because the layout starts from it. Widths are settled
        // first because a height can depend on a width, as with wrapped text.
        for (int axis = 0; axis < 2; ++axis) {
            controlTree(c->gameObject(), axis);
        }
    }
}

// Gives the objects that clip as masks do; TreeWalker recognises them by address.
std::vector<const GameObject*> UiSystem::viewports() const {
    std::vector<const GameObject*> out;
    for (const auto& s : scrollRects_) {
        if (s && s->isActiveAndEnabled()) {
            out.push_back(&s->viewRect().gameObject());
        }
    }
    return out;
}

bool UiSystem::takesPointer(const Canvas& unit) const {
    const GameObject* own = &unit.gameObject();
    const GameObject* root = &unit.rootCanvas()->gameObject();
    for (const auto& r : raycasters_) {
        // A raycaster counts on the unit itself or on its root canvas. One that sits on a canvas
        // between the two does not enable the unit.
        if (r && r->isActiveAndEnabled() && (&r->gameObject() == own || &r->gameObject() == root)) {
            return true;
        }
    }
    return false;
}

std::vector<RaycastResult> UiSystem::raycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    auto units = drawUnits();
    auto views = viewports();
    for (size_t i = 0; i < units.size(); ++i) {
        if (!takesPointer(*units[i])) {
            continue;
        }
        // The rank is the index among all units, including those skipped for lack of a raycaster,
        // so it always matches the drawing order.
        RayWalker walker(*units[i], screenPoint, static_cast<int>(i), views, hits);
        walker.run();
    }
    // Later units come first, then later graphics within a unit: hits with rank and depth (0,5),
    // (1,0), (1,3) come out as (1,3), (1,0), (0,5).
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingRank != b.sortingRank) {
            return a.sortingRank > b.sortingRank;
        }
        return a.depth > b.depth;
    });
    return hits;
}

void UiSystem::drawUnit(const Canvas& unit, render::DrawContext& context) const {
    DrawWalker walker(unit, context, viewports());
    walker.run();
}

void UiSystem::fillQueue(render::DrawQueue& queue) {
    // Layout runs first, so changes made during the frame are in the rectangles that get drawn.
    updateCanvases();
    for (Canvas* unit : drawUnits()) {
        // The callback runs later, so it holds a Ref and skips a canvas destroyed in the meantime.
        // The mode is the one found when the unit was queued.
        Ref<Canvas> ref(unit);
        RenderMode mode = unit->effectiveRenderMode();
        auto draw = [ref, mode](render::DrawContext& context) {
            const Canvas* canvas = ref.get();
            if (!canvas || !UiSystem::exists()) {
                return;
            }
            // Such a unit belongs to its root canvas's camera, so passes of other cameras leave it
            // out.
            if (mode == RenderMode::ScreenSpaceCamera &&
                context.camera() != canvas->rootCanvas()->worldCamera.get()) {
                return;
            }
            UiSystem::get().drawUnit(*canvas, context);
        };
        if (mode == RenderMode::ScreenSpaceOverlay) {
            queue.addOverlay(unit->sortingOrder, draw);
        } else {
            queue.addWorld(unit->sortingLayerValue(), unit->sortingOrder, unit->creationOrder(),
                           draw);
        }
    }
}

void UiSystem::routeInput() {
    EventSystem* system = currentEventSystem();
    if (!system) {
        // An event system is made on demand, but only when an active raycaster wants input and
        // there is an active scene.
        bool wanted = std::any_of(raycasters_.begin(), raycasters_.end(),
                                  [](const auto& r) { return r && r->isActiveAndEnabled(); });
        if (!wanted || !SceneManager::activeScene()) {
            return;
        }
        GameObject& go = GameObject::Create("EventSystem");
        go.AddComponent<EventSystem>();
        go.AddComponent<StandaloneInputModule>();
        // The lookup is repeated so that the new system is used only if it has registered and is
        // active; then it handles input in this same frame.
        system = currentEventSystem();
        if (!system) {
            return;
        }
    }
    system->Process();
}

}  // namespace engine::ui
