/*
 * Makes the physics components known to the rest of the engine. registerModule installs two
 * callbacks, one that finds where the main camera shows a collider and one that measures an
 * object's sprite, and then registers the component types with their named properties. Each
 * property hands its value to the component's setter rather than writing a field, so whatever the
 * setter does on a change also happens for values applied by name.
 */
#include "engine/physics/Module.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScreenLocator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::physics {

namespace {
// Where the main camera shows the centre of an object's first collider in the world.
std::optional<Vector2> colliderOnScreen(const GameObject& go) {
    Camera* camera = Camera::main();
    if (!camera) {
        return std::nullopt;
    }
    // Colliders that are switched off or sit on an inactive object are passed over; if none is
    // left, the answer is empty.
    for (Collider2D* c : go.GetComponents<Collider2D>()) {
        if (c->isActiveAndEnabled()) {
            return camera->WorldToScreenPoint(c->bounds().center).xy();
        }
    }
    return std::nullopt;
}

// The rectangle an object's sprite covers in the object's space, for colliders added to it.
std::optional<Rect> drawnSprite(const GameObject& go) {
    auto* renderer = go.GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite || renderer->sprite->empty()) {
        return std::nullopt;
    }
    // The sprite's bounds may be off centre, and a flip mirrors only the centre, since the size
    // stays the same. With centre (0.5, 0), size (2, 1) and flipX, the centre becomes (-0.5, 0)
    // and the rectangle starts at (-1.5, -0.5).
    Bounds b = renderer->sprite->bounds();
    Vector2 centre{renderer->flipX ? -b.center.x : b.center.x,
                   renderer->flipY ? -b.center.y : b.center.y};
    return Rect{centre.x - b.size.x / 2, centre.y - b.size.y / 2, b.size.x, b.size.y};
}

void addScreenLocator() {
    // Locators are code and live for the whole process: add it once.
    static bool added = false;
    if (!added) {
        added = true;
        ScreenLocator::add(colliderOnScreen, ScreenLocator::Rank::PointerTarget);
    }
}

// Adds the properties that both collider types share through Collider2D, on top of the one
// registered for the type itself.
template <typename T>
void addColliderFields(TypeFields<T> fields) {
    fields.template property<Vector2>("offset", [](T& c, const Vector2& v) { c.offset(v); })
        .template property<bool>("isTrigger", [](T& c, const bool& v) { c.isTrigger(v); });
}
}  // namespace

void registerModule() {
    addScreenLocator();
    // Replaces the process-wide source, so a repeated call just sets the same function again.
    Collider2D::shapeSource(drawnSprite);
    addColliderFields(
        ComponentRegistry::add<BoxCollider2D>("BoxCollider2D")
            .property<Vector2>("size", [](BoxCollider2D& c, const Vector2& v) { c.size(v); }));
    addColliderFields(
        ComponentRegistry::add<CircleCollider2D>("CircleCollider2D")
            .property<float>("radius", [](CircleCollider2D& c, const float& v) { c.radius(v); }));

    // Ties each text to its enumerator for bodyType below; a new enumerator needs an entry here to
    // have a name.
    ComponentRegistry::enumeration<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                                     {"Kinematic", RigidbodyType2D::Kinematic},
                                                     {"Static", RigidbodyType2D::Static}});
    ComponentRegistry::enumeration<RigidbodyConstraints2D>(
        {{"None", RigidbodyConstraints2D::None},
         {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
         {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
         {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
         {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
         {"FreezeAll", RigidbodyConstraints2D::FreezeAll}});
    using RB = Rigidbody2D;
    ComponentRegistry::add<RB>("Rigidbody2D")
        .property<RigidbodyType2D>("bodyType",
                                   [](RB& b, const RigidbodyType2D& v) { b.bodyType(v); })
        .property<float>("mass", [](RB& b, const float& v) { b.mass(v); })
        .property<float>("gravityScale", [](RB& b, const float& v) { b.gravityScale(v); })
        .property<float>("drag", [](RB& b, const float& v) { b.drag(v); })
        .property<float>("angularDrag", [](RB& b, const float& v) { b.angularDrag(v); })
        .property<bool>("freezeRotation", [](RB& b, const bool& v) { b.freezeRotation(v); })
        .property<RigidbodyConstraints2D>(
            "constraints", [](RB& b, const RigidbodyConstraints2D& v) { b.constraints(v); })
        .property<Vector2>("velocity", [](RB& b, const Vector2& v) { b.velocity(v); });
}

}  // namespace engine::physics
