#pragma once

namespace NuvUtils::Common::Logging {

// Registers the logging components with the component registry. Idempotent.
void registerModule();

}  // namespace NuvUtils::Common::Logging
