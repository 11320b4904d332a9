#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// A child of the storm game's row, with an umbrella that is either open or closed.
class Kid : public engine::Component {
  public:
    Kid() = default;
    Kid(const Kid&) = default;

    // Whether the open umbrella is showing.
    bool _isUmbrellaOpened() const;
    void OpenUmbrella();
    void CloseUmbrella();

    // Scene.
    engine::Ref<Visual::ObjectSequence> _kidSequence;
    engine::Ref<Visual::ObjectSequence> _openedUmbrellaSequence;
    engine::Ref<Visual::ObjectSequence> _closedUmbrellaSequence;

    // The child's place in the row, also the index of its cloud.
    int _kidID = 0;

  private:
    void showUmbrella(bool open);
};

}  // namespace NuvUtils::Games
