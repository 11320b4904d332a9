#pragma once

namespace NuvUtils::Interface {

// Registers the magazine reader's scene components (reader, contents entries, area loader and
// manager, drawn areas) and the spread record with the component registry. Idempotent.
void registerMagazineModule();

}  // namespace NuvUtils::Interface
