#pragma once

#include <filesystem>
#include <string>

#include "tools/make-content/Manifest.h"

namespace makecontent {

// Builds the content folder the product runs with: the tracked content, the generated assets
// beside it, and the tracked prefabs given their generated sprites.
class ContentAssembler {
  public:
    // Fills `out` from the tracked folder and the assets folder. The result is built beside
    // `out` and replaces it only once complete, so a failure leaves the previous folder as it
    // was. Throws std::runtime_error naming the file at fault (a file both tracked and
    // generated, a prefab or object a patch names that does not exist).
    static void assemble(const Manifest& manifest, const std::filesystem::path& tracked,
                         const std::filesystem::path& assets, const std::filesystem::path& out);

    // The prefab's JSON text with the patch's sprites set on the named objects' SpriteRenderers;
    // `source` names the file in messages.
    static std::string patchPrefab(const std::string& text, const PrefabPatch& patch,
                                   const std::string& source);
};

}  // namespace makecontent
