/*
 * Turns a click on a marked link inside a rich text into a browser page. The constructor fills in
 * the default address from the product settings, Awake finds the text on the same object, and
 * OnPointerClick then asks that text which link lies under the pointer before it opens the
 * address.
 */
#include "src/ui/TextLinkHandler.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "src/common/ProductSettings.h"
#include "src/visual/NUVCam.h"

namespace NuvUtils::UI {

namespace {
constexpr const char* kSupportPage = "/index.php?page=support#1";
}

TextLinkHandler::TextLinkHandler() : URL(SupportPageUrl()) {}

std::string TextLinkHandler::SupportPageUrl() {
    std::string host = ProductSettings::GetString("publisherWebSiteUrl").value_or("");
    if (host.empty()) {
        return {};
    }
    // The page path starts with a slash of its own, so a host ending in "//" is first cut back to
    // the bare host.
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    return host + kSupportPage;
}

void TextLinkHandler::Awake() {
    _textBox = engine::Ref<engine::ui::Text>(GetComponent<engine::ui::Text>());
}

void TextLinkHandler::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (!_textBox) {
        return;
    }
    const engine::Camera* camera = nullptr;
    if (Visual::NUVCam* cam = Visual::NUVCam::Instance(); cam && cam->attachedCamera) {
        camera = cam->attachedCamera.get();
    }
    const auto link = _textBox->linkAt(eventData.position, camera);
    // rfind from position 0 can match only at the start, which makes this a prefix test:
    // "SUPPORT_LINK_ID_2" passes, "MY_SUPPORT_LINK_ID" does not.
    if (!link || link->rfind(LinkID, 0) != 0) {
        return;
    }
    if (URL.empty()) {
        engine::Debug::LogWarning("The link has no web address to open.", this);
        return;
    }
    engine::Application::OpenURL(URL);
}

}  // namespace NuvUtils::UI
