/*
 * Asks the platform for its online services when the component starts and reports the outcome as
 * an event. The platform's callback just records the result in `state_`; Update polls that state
 * and raises the event from there. An exception during the start counts as a failed outcome.
 */
#include "src/shell/ServicesInit.h"

#include "engine/core/Debug.h"
#include "engine/core/PlatformServices.h"
#include "engine/core/Ref.h"
#include "src/common/ProductSettings.h"

namespace NuvUtils {

void ServicesInit::Start() {
    state_ = ServicesState::INITIALISING;
    try {
        // The product can declare its online services unavailable (a build without them).
        auto available = ProductSettings::GetString("onlineServicesAvailable");
        // Only the exact text "false" turns them off; a missing setting counts as available.
        engine::PlatformServices::setOnlineServicesOutcome(!available || *available != "false");
        engine::Ref<ServicesInit> self(this);
        engine::PlatformServices::InitializeOnlineServices([self](bool success) {
            // A component gone before the answer arrives yields null here, and the answer is
            // dropped.
            if (ServicesInit* s = self.get()) {
                s->state_ = success ? ServicesState::INITIALISED : ServicesState::FAILED;
            }
        });
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        state_ = ServicesState::FAILED;
    }
}

void ServicesInit::Update() {
    if (dispatched || state_ == ServicesState::INITIALISING || state_ == ServicesState::NOT_STARTED) {
        return;
    }
    dispatched = true;
    ServicesInitComplete.invoke(state_ == ServicesState::INITIALISED);
}

}  // namespace NuvUtils
