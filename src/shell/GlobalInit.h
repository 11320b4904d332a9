#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "src/data/net/VersionCheck.h"

namespace engine {
class Prefab;
}

namespace NuvUtils {

// Brings the shared services up in a fixed order when the product starts, then hands over to
// the video player with the logo video.
class GlobalInit : public engine::Component {
public:
    // The loading-screen template handed to the navigator.
    std::shared_ptr<const engine::Prefab> loadingScreenTemplate;

    void Awake() override;

    // The two-step start-up: one end of frame, then the services in order.
    engine::Routine DoGlobalInit();
    void versionCheckDone(Data::VersionCheckState state);
    void openLogo();
    void loadPrivacyPolicy();

private:
    void onServicesInitComplete(bool initialised);
};

}  // namespace NuvUtils
