#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"

namespace NuvUtils::UI {

// Sits on a rich text and opens a web page in the system browser when a marked link in it is
// clicked: any link whose id starts with LinkID.
class TextLinkHandler : public engine::Component, public engine::ui::IPointerClickHandler {
  public:
    TextLinkHandler();
    TextLinkHandler(const TextLinkHandler&) = default;

    // The start of the ids of the links that open URL.
    std::string LinkID = "SUPPORT_LINK_ID";
    // The page to open; by default the publisher's support page on the publisher's web host
    // (the product setting "publisherWebSiteUrl").
    std::string URL;

    // The publisher's support page, or an empty text when the product names no web host.
    static std::string SupportPageUrl();

    void Awake() override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

  private:
    // The rich text on the same object.
    engine::Ref<engine::ui::Text> _textBox;
};

}  // namespace NuvUtils::UI
