#pragma once

namespace NuvUtils::Visual {

// Registers the visual helpers' scene components and their fields with the component
// registry. Idempotent.
void registerModule();

}  // namespace NuvUtils::Visual
