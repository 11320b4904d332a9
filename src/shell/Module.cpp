#include "src/shell/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "src/shell/GlobalInit.h"
#include "src/shell/LoadingScreen.h"
#include "src/shell/NavigationEventManager.h"
#include "src/shell/ProductConfig.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/ScoreKeeperCreator.h"
#include "src/shell/ServicesInit.h"

namespace NuvUtils::Shell {

void registerModule() {
    engine::ComponentRegistry::add<GlobalInit>("GlobalInit")
        .field("loadingScreenTemplate", &GlobalInit::loadingScreenTemplate);
    engine::ComponentRegistry::add<ServicesInit>("ServicesInit");
    engine::ComponentRegistry::add<NavigationEventManager>("NavigationEventManager");
    engine::ComponentRegistry::add<SceneInitMonitor>("SceneInitMonitor")
        .field("FixedDelay", &SceneInitMonitor::FixedDelay)
        .field("Timeout", &SceneInitMonitor::Timeout);
    engine::ComponentRegistry::add<LoadingScreen>("LoadingScreen")
        .field("duration", &LoadingScreen::duration)
        .field("bg", &LoadingScreen::bg)
        .field("characters", &LoadingScreen::characters)
        .field("animObject", &LoadingScreen::animObject);
    ProductConfig::registerComponent();
    engine::ComponentRegistry::add<ScoreKeeperCreator>("ScoreKeeperCreator")
        .field("profileName", &ScoreKeeperCreator::profileName)
        .field("saveHighScoreOnly", &ScoreKeeperCreator::saveHighScoreOnly);
}

}  // namespace NuvUtils::Shell
