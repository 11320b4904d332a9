/*
 * Swaps a child between two umbrella sequences; the open one's own active flag is the sole record
 * of the state, so without that sequence the umbrella counts as closed.
 */
#include "src/games/Kid.h"

namespace NuvUtils::Games {

bool Kid::_isUmbrellaOpened() const {
    return _openedUmbrellaSequence && _openedUmbrellaSequence->gameObject().activeSelf();
}

void Kid::OpenUmbrella() {
    showUmbrella(true);
}

void Kid::CloseUmbrella() {
    showUmbrella(false);
}

void Kid::showUmbrella(bool open) {
    if (_closedUmbrellaSequence) {
        _closedUmbrellaSequence->gameObject().SetActive(!open);
    }
    if (_openedUmbrellaSequence) {
        _openedUmbrellaSequence->gameObject().SetActive(open);
    }
}

}  // namespace NuvUtils::Games
