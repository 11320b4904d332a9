/*
 * Gathers what is visible in the scenes and records it as a list of draw commands, one pass per
 * camera. A hook on the Draw phase calls presentFrame, which has buildFrame fill the reused frame_
 * and gives it to the backend. Inside buildFrame the order matters: sources fill the queue first,
 * their world items are sorted together with the renderers, and overlay items are recorded after
 * the last camera.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"

namespace engine::render {

namespace {
// Walks the tree depth first; an inactive object hides its whole subtree, whatever the state of
// its children.
void collect(const GameObject& go, std::vector<Renderer*>& out) {
    if (!go.activeSelf()) {
        return;
    }
    for (const auto& c : go.components()) {
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->isVisible()) {
            out.push_back(r);
        }
    }
    for (const auto& child : go.children()) {
        collect(*child, out);
    }
}

// One thing drawn in camera passes: a renderer or a world item of a draw source.
struct PassItem {
    // The first three fields are the sorting key. One of the two pointers is set and the other is
    // null; draw points into the frame's DrawQueue, so an item must not outlive it.
    int layerValue;
    int sortingOrder;
    uint64_t creationOrder;
    const Renderer* renderer;
    const DrawQueue::DrawFn* draw;
};

// Compares x and y only, so depth never hides anything; boxes that just touch count as
// overlapping.
bool overlaps(const Bounds& a, const Bounds& view) {
    Vector3 alo = a.min(), ahi = a.max(), vlo = view.min(), vhi = view.max();
    return alo.x <= vhi.x && ahi.x >= vlo.x && alo.y <= vhi.y && ahi.y >= vlo.y;
}
}  // namespace

RenderSystem& RenderSystem::get() {
    return StaticSlot<RenderSystem>::get();
}

RenderSystem::RenderSystem() {
    // The hook holds no pointer to this object. It looks the system up each time and does nothing
    // while the slot is empty.
    hook_ = FrameHooks::add(FramePhase::Draw, HookOrder::Render, [] {
        if (StaticSlot<RenderSystem>::exists()) {
            RenderSystem::get().presentFrame();
        }
    });
}

RenderSystem::~RenderSystem() = default;

std::vector<Renderer*> RenderSystem::sortedRenderers() const {
    std::vector<Renderer*> out;
    for (Scene* scene : {SceneManager::activeScene(), &SceneManager::keptScene()}) {
        // There may be no active scene; the kept scene is still drawn then.
        if (!scene) {
            continue;
        }
        for (const auto& root : scene->roots()) {
            collect(*root, out);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
        int la = a->sortingLayerValue(), lb = b->sortingLayerValue();
        if (la != lb) {
            return la < lb;
        }
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->creationOrder() < b->creationOrder();
    });
    return out;
}

void RenderSystem::buildFrame(DrawList& out, int width, int height) {
    out.width = width;
    out.height = height;
    // presentFrame passes the same list each time, so the last frame's commands must go first.
    out.commands.clear();
    Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    {
        DrawContext base(out, nullptr, Affine2D::identity(), whole);
        base.clear(whole, Color::black());
    }

    DrawQueue queue;
    // A source may add or remove sources while it runs; walk a copy.
    auto sources = sources_;
    // Because of the copy, a source added during this loop first runs in the next frame, and one
    // removed during it still runs in this one.
    for (auto& [token, source] : sources) {
        source(queue);
    }

    std::vector<PassItem> items;
    for (Renderer* r : sortedRenderers()) {
        items.push_back({r->sortingLayerValue(), r->sortingOrder, r->creationOrder(), r, nullptr});
    }
    for (const auto& w : queue.world()) {
        items.push_back({w.layerValue, w.sortingOrder, w.creationOrder, nullptr, &w.draw});
    }
    // Sorting the merged list lets world items fall between renderers. On fully equal keys the
    // stable sort leaves renderers first, as they were added first.
    std::stable_sort(items.begin(), items.end(), [](const PassItem& a, const PassItem& b) {
        if (a.layerValue != b.layerValue) {
            return a.layerValue < b.layerValue;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        return a.creationOrder < b.creationOrder;
    });

    std::vector<Camera*> cameras = Camera::allCameras();
    // Cameras of greater depth draw later and so on top; equal depths keep the order of
    // allCameras.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras) {
        Rect viewport = camera->pixelRect();
        if (viewport.width <= 0 || viewport.height <= 0) {
            continue;
        }
        DrawContext pass(out, camera, camera->worldToScreenMatrix(), viewport);
        // With any other clear flag the camera draws over what earlier passes left in its
        // viewport.
        if (camera->clearFlags == CameraClearFlags::SolidColor) {
            Color bg = camera->backgroundColor;
            bg.a = 1;
            pass.clear(viewport, bg);
        }
        Bounds view = camera->viewBounds();
        for (const auto& item : items) {
            if (item.renderer) {
                // Renderers outside the view are skipped. World items carry no bounds, so they are
                // handed to each camera pass.
                if (overlaps(item.renderer->bounds(), view)) {
                    item.renderer->draw(pass);
                }
            } else {
                (*item.draw)(pass);
            }
        }
    }

    std::vector<const DrawQueue::OverlayItem*> overlay;
    for (const auto& o : queue.overlay()) {
        overlay.push_back(&o);
    }
    // Items of equal order stay in the order they were queued. Only pointers are sorted, so the
    // queue must stay unchanged until they are drawn.
    std::stable_sort(overlay.begin(), overlay.end(), [](const auto* a, const auto* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (const auto* o : overlay) {
        // Without a camera and with the identity map, overlay items work in target pixels over the
        // whole target.
        DrawContext pass(out, nullptr, Affine2D::identity(), whole);
        o->draw(pass);
    }
}

void RenderSystem::attach(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
}

void RenderSystem::detach() {
    backend_.reset();
}

int RenderSystem::addSource(DrawSource source) {
    // Tokens only count up, so an old token cannot remove a newer source.
    int token = nextSource_++;
    sources_.push_back({token, std::move(source)});
    return token;
}

void RenderSystem::removeSource(int token) {
    std::erase_if(sources_, [token](const auto& s) { return s.first == token; });
}

void RenderSystem::presentFrame() {
    if (!backend_) {
        return;
    }
    // The size is asked for at each frame, so a resized target is followed from the next frame on.
    buildFrame(frame_, backend_->width(), backend_->height());
    backend_->present(frame_);
    ++framesPresented_;
}

}  // namespace engine::render
