#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/magazine/ClickablePageArea.h"
#include "src/magazine/DefaultAreaManager.h"
#include "src/magazine/VirtualRevista.h"

namespace NuvUtils::Interface {

// Gives every spread the reader shows its clickable areas: on each page change it reads the
// spread's metadata, replaces the areas, and shows an area's picture in the reader's preview
// while hovered and full-size when clicked.
class AreaLoader : public engine::Component {
  public:
    AreaLoader() = default;
    AreaLoader(const AreaLoader&) = default;

    // Subscribes to the reader before any Start runs, so the first spread gets its areas too.
    void Awake() override;
    void OnDestroy() override;

    void OnPageChanged(int pageNumber);
    void OnDetailedViewToggled(bool isActive);
    // Replaces the current areas by those of the reader's current spread.
    void LoadPageAreas();
    void HandleAreaClick(const std::string& metadata);
    void HandleAreaHover(const std::string& metadata);
    void HandleAreaExit();
    // The picture an area names: "<scene name in lower case>/<metadata>", or the reader's
    // atlas sprite of that name.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& metadata) const;

    engine::Ref<VirtualRevista> revista;
    engine::Ref<DefaultAreaManager> areaManager;
    engine::Ref<engine::GameObject> gameCloseButton;
    engine::Ref<engine::SpriteRenderer> previewRenderer;
    engine::Ref<engine::GameObject> previewHolder;
    engine::Ref<engine::SpriteRenderer> detailedRenderer;
    engine::Ref<engine::GameObject> detailedHolder;
    engine::Ref<engine::GameObject> pageNumberField;
    std::vector<engine::Ref<ClickablePageArea>> pageAreas;

  private:
    void takeReaderParts();
    void forgetAreas();
    void subscribe(ClickablePageArea& area);
};

}  // namespace NuvUtils::Interface
