#pragma once

#include "engine/core/GameObject.h"

namespace NuvUtils::Visual {

// Operations on scene objects.
class SceneObjectExtension {
  public:
    // The object's component of type T, added when it has none.
    template <typename T>
    static T& GetOrAddComponent(engine::GameObject& target) {
        if (T* existing = target.GetComponent<T>()) {
            return *existing;
        }
        return target.AddComponent<T>();
    }
};

}  // namespace NuvUtils::Visual
