#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/MouseEventType.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// One carousel of a card: two arrows slide the variants of a body part (head, body, feet) in
// and out, wrapping round at both ends.
class BodyPartController : public engine::Component {
  public:
    BodyPartController() = default;
    BodyPartController(const BodyPartController&) = default;

    void Awake() override;

    // Arrows shrink away after `delay` seconds and are switched off.
    void HideButtons(float delay);
    // Arrows are switched on and grow in after `delay` seconds.
    void ShowButtons(float delay);

    void OnArrowClick(engine::GameObject* arrow, Events::MouseEventType type);
    void SetItem(int dir);

    // The item on show.
    Visual::ObjectSequence* TempLastItemSpawned() const { return _tempLastItemSpawned.get(); }

    // An arrow was used.
    engine::Event<> Click;

    // Scene.
    engine::Ref<engine::GameObject> _arrowLeft;
    engine::Ref<engine::GameObject> _arrowRight;
    engine::Ref<Visual::ObjectSequence> _itemsTemplate;
    float _offset = 2;

    // State.
    int _itemIndex = 0;
    engine::Ref<Visual::ObjectSequence> _tempLastItemSpawned;
    engine::Ref<Visual::ObjectSequence> _currentItemSpawned;
    bool _canClick = true;

  private:
    Visual::ObjectSequence& spawnItem(engine::Vector3 localPosition);
    int variantCount() const;
};

}  // namespace NuvUtils::Games
