/*
 * Builds a text object in code and launches it through Geom, handing the new object back to the
 * caller.
 */
#include "src/visual/FloatingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "src/visual/Geom.h"

namespace NuvUtils::Visual {

engine::GameObject& FloatingText::makeFloatingText(const std::string& text,
                                                   engine::Vector3 position, engine::Color c,
                                                   const std::string& font) {
    engine::GameObject& go = engine::GameObject::Create("floatingT");
    go.transform().position(position);
    auto& mesh = go.AddComponent<engine::TextMesh>();
    mesh.text = text;
    mesh.color = c;
    mesh.font = font.empty() ? nullptr : engine::Resources::TryLoad<engine::Font>(font);
    // launchObj throws when the object has no 2D body, so this must come first.
    go.AddComponent<engine::Rigidbody2D>();
    const engine::Vector3 extents = mesh.bounds().size / 2;
    const engine::Vector3 from = go.transform().position();
    // The offset only sets the direction, as launchObj normalises it: half sizes (2, 1.5) aim
    // along (12, 9), giving a force of (32, 24).
    Geom::launchObj(go, from, from + engine::Vector3{extents.x * 6, extents.y * 6, 0}, 40);
    return go;
}

}  // namespace NuvUtils::Visual
