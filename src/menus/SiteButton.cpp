/*
 * Answers a click by opening the button's own address or, without one, the publisher's site.
 */
#include "src/menus/SiteButton.h"

#include "engine/core/Application.h"
#include "src/menus/PointerEvents.h"
#include "src/menus/PublisherPage.h"

namespace NuvUtils::Interface {

void SiteButton::Start() {
    GetOrAddMouseEvents(gameObject()).MouseEvent.add(this, &SiteButton::clicked);
}

void SiteButton::clicked(engine::GameObject*, Events::MouseEventType type) {
    if (type != Events::MouseEventType::CLICK) {
        return;
    }
    // Read at click time, so a url set after Start still counts.
    if (url.empty()) {
        PublisherPage::Open(SITE_SETTING);
    } else {
        engine::Application::OpenURL(url);
    }
}

}  // namespace NuvUtils::Interface
