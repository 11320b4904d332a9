/*
 * Looks an address up in the product settings and passes it to the platform to open.
 */
#include "src/menus/PublisherPage.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "src/common/ProductSettings.h"

namespace NuvUtils::Interface {

void PublisherPage::Open(const std::string& settingKey) {
    std::optional<std::string> address = ProductSettings::GetString(settingKey);
    // The optional is tested first, because reading the text of an absent setting would be
    // undefined.
    if (!address || address->empty()) {
        engine::Debug::LogWarning("The product setting " + settingKey +
                                  " holds no address to open");
        return;
    }
    engine::Application::OpenURL(*address);
}

}  // namespace NuvUtils::Interface
