#pragma once

namespace NuvUtils::UI {

// Registers the dialogs and the settings screen (message box, fallback message box, option
// picker, settings panel, link handler) with the component registry. Idempotent.
void registerModule();

}  // namespace NuvUtils::UI
