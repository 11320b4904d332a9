#include "engine/physics/Module.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::physics {

namespace {
template <typename T>
void addColliderFields(TypeFields<T> fields) {
    fields.template property<Vector2>("offset", [](T& c, const Vector2& v) { c.offset(v); })
        .template property<bool>("isTrigger", [](T& c, const bool& v) { c.isTrigger(v); });
}
}  // namespace

void registerModule() {
    addColliderFields(
        ComponentRegistry::add<BoxCollider2D>("BoxCollider2D")
            .property<Vector2>("size", [](BoxCollider2D& c, const Vector2& v) { c.size(v); }));
    addColliderFields(
        ComponentRegistry::add<CircleCollider2D>("CircleCollider2D")
            .property<float>("radius", [](CircleCollider2D& c, const float& v) { c.radius(v); }));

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
