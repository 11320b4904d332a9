#include "src/events/MouseEventProccessor.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "src/events/HitRenderOrder.h"
#include "src/events/MouseState.h"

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

void MouseEventProccessor::CheckPosition(engine::Vector3 position, const engine::Touch* touch) {
    MouseState state = touch ? MouseState::CreateFromTouch(*touch) : MouseState::CreateFromInput();
    FrameHits hits{position, false, {}};
    bool handled = false;
    if (state.Button0Down) {
        engine::Collider2D* hit = getHit(hits);
        if (checkHit(hit)) {
            deliver(hit->gameObject(), MouseEventType::DOWN);
            handled = true;
        }
    }
    if (state.Button0Up) {
        engine::Collider2D* hit = getHit(hits);
        if (checkHit(hit)) {
            engine::Ref<engine::GameObject> target = &hit->gameObject();
            deliver(*target, MouseEventType::UP);
            if (target) {
                deliver(*target, MouseEventType::CLICK);
            }
            handled = true;
        }
    }
    if (!captureMouseMouveEvents) {
        return;
    }
    if (state.Button0Pressed && !handled) {
        engine::Collider2D* hit = getHit(hits);
        if (checkHit(hit)) {
            deliver(hit->gameObject(), MouseEventType::PRESSED);
        }
    }
    hover(hits);
}

void MouseEventProccessor::hover(FrameHits& hits) {
    engine::Collider2D* hit = getHit(hits);
    IMouseEventSystem* current =
        checkHit(hit) ? hit->gameObject().GetComponent<IMouseEventSystem>() : nullptr;
    engine::Component* previous = lastHit.get();
    auto* previousSystem = dynamic_cast<IMouseEventSystem*>(previous);
    if (!current) {
        if (previousSystem && previousSystem->canProces()) {
            previousSystem->entered(false);
            previousSystem->dispatchMouse(MouseEventType::EXIT);
        }
        lastHit = nullptr;
        return;
    }
    engine::Ref<engine::Component> currentRef = dynamic_cast<engine::Component*>(current);
    if (previousSystem && previousSystem != current) {
        if (previousSystem->canProces()) {
            previousSystem->entered(false);
            deliver(previous->gameObject(), MouseEventType::EXIT);
        } else {
            lastHit = nullptr;
        }
    }
    if (!currentRef) {
        lastHit = nullptr;  // an exit listener removed it
        return;
    }
    if (lastHit.get() != currentRef.get()) {
        lastHit = currentRef;
        current->entered(true);
        deliver(currentRef->gameObject(), MouseEventType::ENTER);
    } else {
        deliver(currentRef->gameObject(), MouseEventType::OVER);
    }
}

engine::Collider2D* MouseEventProccessor::getHit(FrameHits& hits) const {
    if (!hits.queried) {
        hits.queried = true;
        engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            return nullptr;
        }
        engine::Ray ray = camera->ScreenPointToRay(hits.position);
        auto found = engine::Physics2D::RaycastAll(ray.origin.xy(), ray.direction.xy());
        hits.colliders.reserve(found.size());
        for (const engine::RaycastHit2D& h : found) {
            hits.colliders.emplace_back(h.collider);
        }
    }
    engine::Collider2D* top = nullptr;
    HitRenderOrder topOrder;
    for (const auto& ref : hits.colliders) {
        engine::Collider2D* collider = ref.get();
        if (!collider || !collider->isActiveAndEnabled()) {
            continue;
        }
        HitRenderOrder order = HitRenderOrder::of(collider);
        if (!top) {
            top = collider;
            topOrder = order;
            continue;
        }
        int c = order.compare(topOrder);
        if (c > 0 || (c == 0 && order.objectId() > topOrder.objectId())) {
            top = collider;
            topOrder = order;
        }
    }
    return top;
}

bool MouseEventProccessor::checkHit(const engine::Collider2D* hit) {
    return hit && hit->gameObject().activeInHierarchy();
}

void MouseEventProccessor::deliver(engine::GameObject& target, MouseEventType type) const {
    // Listeners may add or destroy components while the event goes round.
    std::vector<engine::Ref<engine::Component>> receivers;
    for (IMouseEventSystem* system : target.GetComponents<IMouseEventSystem>()) {
        receivers.emplace_back(dynamic_cast<engine::Component*>(system));
    }
    for (const auto& ref : receivers) {
        engine::Component* component = ref.get();
        if (!component) {
            continue;
        }
        auto* system = dynamic_cast<IMouseEventSystem*>(component);
        if (mouseEventFilter_ && !mouseEventFilter_(*component)) {
            continue;
        }
        if (!system->canProces() || !component->enabled()) {
            continue;
        }
        system->dispatchMouse(type);
    }
}

int MouseEventProccessor::compareRenderOrder(const engine::RaycastHit2D& a,
                                             const engine::RaycastHit2D& b) {
    HitRenderOrder first = HitRenderOrder::of(a.collider);
    HitRenderOrder second = HitRenderOrder::of(b.collider);
    return first.compare(second);
}

int MouseEventProccessor::getIntFromEnd(const std::string& sortingLayerName) {
    return HitRenderOrder::firstNumber(sortingLayerName);
}

}  // namespace NuvUtils::Events
