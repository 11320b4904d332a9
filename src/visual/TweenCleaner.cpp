#include "src/visual/TweenCleaner.h"

#include "engine/core/GameObject.h"

namespace NuvUtils::Visual {

void TweenCleaner::Awake() {
    Done.add(this, &TweenCleaner::removeObject);
}

void TweenCleaner::removeObject(engine::GameObject*) {
    StartCoroutine(destroyAtEndOfFrame());
}

engine::Routine TweenCleaner::destroyAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    engine::Destroy(&gameObject());
}

}  // namespace NuvUtils::Visual
