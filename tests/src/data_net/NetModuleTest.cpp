#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/Harness.h"
#include "src/data/net/Module.h"
#include "src/data/net/StandaloneUpdater.h"

namespace {

TEST(NetModule, ScenesCanHoldTheUpdaterMarkerAndTheRunner) {
    engine::testing::Harness h;
    NuvUtils::Data::Net::registerModule();
    NuvUtils::Data::Net::registerModule();
    const engine::ComponentType* updater = engine::ComponentRegistry::find("StandaloneUpdater");
    ASSERT_NE(updater, nullptr);
    ASSERT_NE(engine::ComponentRegistry::find("StandaloneRoutineHelper"), nullptr);
    engine::GameObject& go = engine::GameObject::Create("UPDATER");
    updater->create(go);
    EXPECT_NE(go.GetComponent<NuvUtils::Data::StandaloneUpdater>(), nullptr);
}

}  // namespace
