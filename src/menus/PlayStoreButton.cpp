/*
 * Subscribes to the object's pointer events at Start and answers a click with the page stored
 * under STORE_SETTING; other pointer events are ignored.
 */
#include "src/menus/PlayStoreButton.h"

#include "src/menus/PointerEvents.h"
#include "src/menus/PublisherPage.h"

namespace NuvUtils::Interface {

void PlayStoreButton::Start() {
    GetOrAddMouseEvents(gameObject()).MouseEvent.add(this, &PlayStoreButton::clicked);
}

void PlayStoreButton::clicked(engine::GameObject*, Events::MouseEventType type) {
    if (type == Events::MouseEventType::CLICK) {
        PublisherPage::Open(STORE_SETTING);
    }
}

}  // namespace NuvUtils::Interface
