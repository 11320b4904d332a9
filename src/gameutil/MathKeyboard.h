#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/gameutil/MathKeyType.h"

namespace NuvUtils::GameUtil {

// A listener of MathKeyboard::MathKeyPressed: the key's type, its digit (-1 unless it is a
// number key) and the key's object.
using MathKeyDelegate =
    std::function<void(MathKeyType keyType, int keyValue, engine::GameObject* key)>;

// An on-screen keypad for arithmetic games: clicks on its key objects become key events.
// Every key object needs a 2D collider; the keypad adds the pointer event component itself.
class MathKeyboard : public engine::Component {
  public:
    MathKeyboard() = default;
    MathKeyboard(const MathKeyboard&) = default;

    // Raised once per click on a key. Subscribe with `add`, unsubscribe with `remove`.
    engine::Event<MathKeyType, int, engine::GameObject*> MathKeyPressed;

    // The digit keys; a key's position in the list is its digit.
    std::vector<engine::Ref<engine::GameObject>> numberKeys;
    // The operation keys, each optional.
    engine::Ref<engine::GameObject> AddKey;
    engine::Ref<engine::GameObject> SubKey;
    engine::Ref<engine::GameObject> MultiplyKey;
    engine::Ref<engine::GameObject> DivideKey;
    engine::Ref<engine::GameObject> DeleteKey;
    engine::Ref<engine::GameObject> EqualKey;

    void Start() override;

  private:
    // Listens to the pointer events of one key object.
    void listenTo(engine::GameObject& key, MathKeyType type, int value);

    // The operation keys as found at start: delete, add, subtract, multiply, divide, equal.
    std::vector<engine::Ref<engine::GameObject>> specialKeys;
};

}  // namespace NuvUtils::GameUtil
