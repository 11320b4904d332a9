/*
 * Numbers a chapter's buttons by their sorted position. Awake gathers the direct children whose
 * whole name is a number, sorts them, and gives each an Element and a collider that fits its kind.
 * Children with other names are left alone.
 */
#include "src/menus/CapButtonResolver.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "src/menus/DecimalText.h"
#include "src/menus/Element.h"

namespace NuvUtils::Interface {

void CapButtonResolver::Awake() {
    std::vector<std::pair<int, engine::GameObject*>> numbered;
    for (const auto& child : gameObject().children()) {
        if (std::optional<int32_t> number = ParseDecimal(child->name)) {
            numbered.emplace_back(*number, child.get());
        }
    }
    // Removal takes effect at the end of the frame, once the engine is done waking us.
    engine::Destroy(this);
    // Sorting compares numbers, so 10 comes after 2. Children with equal numbers keep their child
    // order.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string sorted;
    for (const auto& [number, child] : numbered) {
        sorted += (sorted.empty() ? "" : ", ") + child->name;
    }
    engine::Debug::Log("Chapter buttons in order: " + sorted);
    int a = 1;
    // Position decides the kind, not the number itself: children 1, 2, 5, 6 become lesson 1, game
    // 1, lesson 2, game 2. The id grows only after a game, which closes the pair.
    for (size_t position = 0; position < numbered.size(); ++position) {
        engine::GameObject& child = *numbered[position].second;
        Element& element = child.AddComponent<Element>();
        element.ElementID = a;
        if (position % 2 == 0) {
            element.type = CapElementType::LESSON;
            child.AddComponent<engine::BoxCollider2D>();
        } else {
            element.type = CapElementType::GAME;
            child.AddComponent<engine::CircleCollider2D>();
            ++a;
        }
    }
}

}  // namespace NuvUtils::Interface
