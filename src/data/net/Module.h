#pragma once

namespace NuvUtils::Data::Net {

// Registers the networking components with the component registry. Idempotent.
void registerModule();

}  // namespace NuvUtils::Data::Net
