#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Interface {

// Opens a web page in the system browser on a click.
class SiteButton : public engine::Component {
  public:
    // The setting holding the publisher's web site, the page opened when `url` is empty.
    static constexpr const char* SITE_SETTING = "publisherWebSiteUrl";

    SiteButton() = default;
    SiteButton(const SiteButton&) = default;

    // The address to open; empty: the publisher's web site.
    std::string url;

    void Start() override;

  private:
    void clicked(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
