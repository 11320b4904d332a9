#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/games/Pipe.h"
#include "src/games/PipeElementType.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// One cell of the pipe grid: its looks are the pipe shapes, the shown one being `_elementType`.
class PipeElement : public Visual::ObjectSequence {
  public:
    PipeElement() = default;
    PipeElement(const PipeElement&) = default;

    // Scene.
    PipeElementType _elementType = PipeElementType::STRAIT;
    // On a station's first piece: whether that station is the right one.
    bool _startsFromGoodStation = false;
    // Where the character's path ends when this cell is the last of a route.
    engine::Ref<engine::Transform> _end;

    // State.
    PipeElementType _oldElementType = PipeElementType::STRAIT;
    engine::Ref<Pipe> activePipe;

    void Awake() override;
    void Update() override;

  private:
    void takeShownPipe();
};

}  // namespace NuvUtils::Games
