#pragma once

namespace NuvUtils::Video {

// Registers the video player scene's components (player, navigator, control elements) and the
// download components with the component registry. Idempotent.
void registerModule();

}  // namespace NuvUtils::Video
