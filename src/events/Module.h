#pragma once

namespace NuvUtils::Events {

// Registers the input-event components with the component registry. Idempotent.
void registerModule();

}  // namespace NuvUtils::Events
