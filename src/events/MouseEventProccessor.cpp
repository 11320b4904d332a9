#include "src/events/MouseEventProccessor.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "src/events/HitRenderOrder.h"
#include "src/events/MouseEventComponent.h"
#include "src/events/MouseEventTargets.h"
#include "src/events/MouseState.h"
#include "src/events/TopHitPick.h"

namespace NuvUtils::Events {
namespace {

struct Slot {
    engine::Ref<MouseEventProccessor> instance;
};

}  // namespace

MouseEventProccessor* MouseEventProccessor::Instance() {
    MouseEventProccessor* processor = existing();
    return processor ? processor : createInstance();
}

MouseEventProccessor* MouseEventProccessor::existing() {
    return engine::StaticSlot<Slot>::exists() ? engine::StaticSlot<Slot>::get().instance.get()
                                              : nullptr;
}

MouseEventProccessor* MouseEventProccessor::createInstance() {
    // The loading screen switches pointer processing through the shell's plug-in point.
    PointerCapture::provide([]() -> IPointerCapture* { return existing(); });
    auto& go = engine::GameObject::Create("MOUSE_EVENT_PROCCESSOR");
    auto& processor = go.AddComponent<MouseEventProccessor>();
    engine::StaticSlot<Slot>::get().instance = &processor;
    return &processor;
}

void MouseEventProccessor::OnDestroy() {
    if (existing() == this) {
        engine::StaticSlot<Slot>::get().instance = nullptr;
    }
}

void MouseEventProccessor::captureEvents(bool value) {
    engine::Debug::Log(std::string("Setting captureEvents to: ") + (value ? "True" : "False"));
    captureEvents_ = value;
}

void MouseEventProccessor::MouseEventFilter(MouseEventFilterDelegate filter) {
    if (filter) {
        engine::Debug::LogWarning("Adding mouse event filter, make sure to un-set this when done!");
    }
    mouseEventFilter_ = std::move(filter);
}

void MouseEventProccessor::Update() {
    if (!captureEvents_) {
        return;
    }
    if (engine::Input::touchCount() > 0) {
        engine::Touch primary = engine::Input::GetTouch(0);
        CheckPosition(engine::Vector3(primary.position), &primary);
    } else if (!engine::Input::touchSupported()) {
        CheckPosition(engine::Input::mousePosition());
    }
}

// The pointer's top hit in one processed frame. It is searched for when the frame first needs
// it and kept for the frame's later events; it is searched for again only when listeners took
// it out (destroyed, switched off, deactivated) or added or removed event components. Other
// changes listeners make (new or moved colliders, new sorting orders) count from the next
// frame.
struct MouseEventProccessor::FrameHits {
    engine::Vector3 position;
    bool searched = false;
    bool hadTop = false;
    engine::Ref<engine::Collider2D> top;
    MouseEventTargets::Target* topTarget = nullptr;
    // Of the event registry when the top was found.
    std::uint64_t generation = 0;
};

struct MouseEventProccessor::Hit {
    engine::Collider2D* collider = nullptr;
    MouseEventTargets::Target* target = nullptr;
    std::uint64_t generation = 0;  // of the registry when `target` was found
};

namespace {

// The pointer's button 0 this frame, all a processed frame reads of the button state: from the
// touch when there is one, otherwise from the platform pointer.
MouseState button0Of(const engine::Touch* touch) {
    if (touch) {
        return MouseState::CreateFromTouch(*touch);
    }
    MouseState state;
    state.Button0Down = engine::Input::GetMouseButtonDown(0);
    state.Button0Up = engine::Input::GetMouseButtonUp(0);
    state.Button0Pressed = engine::Input::GetMouseButton(0);
    return state;
}

}  // namespace

void MouseEventProccessor::CheckPosition(engine::Vector3 position, const engine::Touch* touch) {
    MouseState state = button0Of(touch);
    FrameHits hits;
    hits.position = position;
    bool handled = false;
    if (state.Button0Down) {
        Hit hit = getHit(hits);
        if (checkHit(hit.collider)) {
            deliver(hit.collider->gameObject(), MouseEventType::DOWN, hit);
            handled = true;
        }
    }
    if (state.Button0Up) {
        Hit hit = getHit(hits);
        if (checkHit(hit.collider)) {
            engine::Ref<engine::GameObject> target = &hit.collider->gameObject();
            deliver(*target, MouseEventType::UP, hit);
            if (target) {
                deliver(*target, MouseEventType::CLICK, hit);
            }
            handled = true;
        }
    }
    if (!captureMouseMouveEvents) {
        return;
    }
    if (state.Button0Pressed && !handled) {
        Hit hit = getHit(hits);
        if (checkHit(hit.collider)) {
            deliver(hit.collider->gameObject(), MouseEventType::PRESSED, hit);
        }
    }
    hover(hits);
}

void MouseEventProccessor::hover(FrameHits& hits) {
    Hit hit = getHit(hits);
    MouseEventComponent* current =
        checkHit(hit.collider) && hit.target ? hit.target->first() : nullptr;
    MouseEventComponent* previous = lastHit.get();
    if (!current) {
        if (previous && previous->canProces()) {
            previous->entered(false);
            previous->dispatchMouse(MouseEventType::EXIT);
        }
        lastHit = nullptr;
        return;
    }
    engine::Ref<MouseEventComponent> currentRef = current;
    if (previous && previous != current) {
        if (previous->canProces()) {
            previous->entered(false);
            deliver(previous->gameObject(), MouseEventType::EXIT);
        } else {
            lastHit = nullptr;
        }
    }
    if (!currentRef) {
        lastHit = nullptr;  // an exit listener removed it
        return;
    }
    if (lastHit.get() != current) {
        lastHit = current;
        current->entered(true);
        deliver(current->gameObject(), MouseEventType::ENTER, hit);
    } else {
        deliver(current->gameObject(), MouseEventType::OVER, hit);
    }
}

engine::Collider2D* MouseEventProccessor::topHit(engine::Vector3 position) {
    return searchTop(position).collider;
}

MouseEventProccessor::Hit MouseEventProccessor::getHit(FrameHits& hits) {
    if (hits.searched && hits.generation == MouseEventTargets::generation()) {
        if (!hits.hadTop) {
            return {};
        }
        engine::Collider2D* top = hits.top.get();
        if (top && top->isActiveAndEnabled()) {
            return {top, hits.topTarget, hits.generation};
        }
    }
    Hit top = searchTop(hits.position);
    hits.searched = true;
    hits.hadTop = top.collider != nullptr;
    hits.top = top.collider;
    hits.topTarget = top.target;
    hits.generation = top.generation;
    return top;
}

MouseEventProccessor::Hit MouseEventProccessor::searchTop(engine::Vector3 position) {
    Hit top;
    top.generation = MouseEventTargets::generation();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return top;
    }
    // The camera looks straight along z, so its ray through the point meets every 2D collider
    // at the point's place on the plane: a point query answers it. Only the top hit is wanted:
    // the query tells the hits one by one to the pick, unsorted and without a list.
    engine::Vector2 point = camera->screenToWorld2D(position.xy());
    layerRanks_.keepFor(engine::SortingLayer::generation());
    TopHitPick pick(colliderTargets_, layerRanks_);
    engine::Physics2D::OverlapPointAll(point, pick);
    top.collider = pick.collider();
    top.target = pick.target();
    return top;
}

bool MouseEventProccessor::checkHit(const engine::Collider2D* hit) {
    return hit && hit->gameObject().activeInHierarchy();
}

void MouseEventProccessor::deliver(const engine::GameObject& target, MouseEventType type) const {
    deliver(target, type, Hit{});
}

void MouseEventProccessor::deliver(const engine::GameObject& target, MouseEventType type,
                                   const Hit& found) const {
    // The entry found with the hit serves while no event component came or went.
    bool known = found.target && found.generation == MouseEventTargets::generation() &&
                 found.target->object() == &target;
    MouseEventTargets::Target* entry = known ? found.target : MouseEventTargets::find(target);
    if (!entry) {
        return;
    }
    // Listeners may add or destroy components while the event goes round.
    const auto& listed = entry->components();
    if (listed.size() == 1) {
        deliverTo(listed.front().get(), type);  // nothing of the list is read after the call
        return;
    }
    std::vector<engine::Ref<MouseEventComponent>> receivers = listed;
    for (const auto& ref : receivers) {
        deliverTo(ref.get(), type);
    }
}

void MouseEventProccessor::deliverTo(MouseEventComponent* component, MouseEventType type) const {
    if (!component) {
        return;
    }
    if (mouseEventFilter_ && !mouseEventFilter_(*component)) {
        return;
    }
    if (!component->canProces() || !component->enabled()) {
        return;
    }
    component->dispatchMouse(type);
}

int MouseEventProccessor::compareRenderOrder(const engine::RaycastHit2D& a,
                                             const engine::RaycastHit2D& b) {
    auto targetOf = [](const engine::Collider2D* c) {
        return c ? MouseEventTargets::find(c->gameObject()) : nullptr;
    };
    LayerRanks ranks;
    HitRenderOrder first(a.collider, targetOf(a.collider), ranks);
    HitRenderOrder second(b.collider, targetOf(b.collider), ranks);
    return first.compare(second);
}

int MouseEventProccessor::getIntFromEnd(const std::string& sortingLayerName) {
    return HitRenderOrder::firstNumber(sortingLayerName);
}

}  // namespace NuvUtils::Events
