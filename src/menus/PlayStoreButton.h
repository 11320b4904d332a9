#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Interface {

// Opens the publisher's developer page in the platform's app store on a click.
class PlayStoreButton : public engine::Component {
  public:
    // The setting holding the address of the developer page.
    static constexpr const char* STORE_SETTING = "publisherStoreUrl";

    PlayStoreButton() = default;
    PlayStoreButton(const PlayStoreButton&) = default;

    void Start() override;

  private:
    void clicked(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
