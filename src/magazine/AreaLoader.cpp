/*
 * Connects the clickable areas of the current page to the reader's preview and full-size pictures.
 * A page change loads the page's metadata, creates its areas and subscribes to them; hovering then
 * shows a preview, and a click opens the full-size view. While that view is open the areas stop
 * capturing events, and the reader's signal that it has closed turns them on again. The list of
 * page areas is the shared state: it records which subscriptions have to be removed later.
 */
#include "src/magazine/AreaLoader.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "src/shell/Navigator.h"

namespace NuvUtils::Interface {

namespace {
// Lets callers pass parts that the scene leaves unset; an empty reference is skipped.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
}  // namespace

// The parts are taken before the subscriptions are made, so a handler finds them in place. Without
// a reader nothing is subscribed.
void AreaLoader::Awake() {
    takeReaderParts();
    if (!revista) {
        return;
    }
    revista->PageChanged.add(this, &AreaLoader::OnPageChanged);
    revista->DetailedViewEnabled.add(this, &AreaLoader::OnDetailedViewToggled);
}

void AreaLoader::takeReaderParts() {
    if (!revista) {
        return;
    }
    previewRenderer = revista->previewImage;
    previewHolder = revista->previewFrame;
    detailedRenderer = revista->detailView;
    detailedHolder = revista->detailViewHolder;
    // Cleared first, so a reader without a number field, or one whose field has no parent, leaves
    // this empty. It holds the field's parent object, so whatever else sits under that parent is
    // hidden and shown along with the number.
    pageNumberField = {};
    if (revista->pageNumberField) {
        if (engine::Transform* parent = revista->pageNumberField->transform().parent()) {
            pageNumberField = &parent->gameObject();
        }
    }
}

// Removes the handlers added in Awake and in subscribe, since each of them refers to this object
// and must not be called after it is gone.
void AreaLoader::OnDestroy() {
    forgetAreas();
    if (revista) {
        revista->PageChanged.remove(this, &AreaLoader::OnPageChanged);
        revista->DetailedViewEnabled.remove(this, &AreaLoader::OnDetailedViewToggled);
    }
}

// The page argument is ignored; LoadPageAreas asks the reader for its current page instead.
void AreaLoader::OnPageChanged(int) {
    try {
        LoadPageAreas();
    } catch (const std::exception& error) {
        // A broken metadata file ends this page's areas; the spread stays readable.
        engine::Debug::LogException(error, this);
    }
}

void AreaLoader::LoadPageAreas() {
    if (!revista || !areaManager) {
        return;
    }
    int current = revista->CurrentPageNumber();
    std::optional<VirtualRevistAreas> metadata = areaManager->LoadPageMetadata(current);
    if (!metadata) {
        engine::Debug::LogWarning("No metadata found for page " + std::to_string(current));
        return;
    }
    // Must come before the loop: it unsubscribes from the previous areas and empties the list, so
    // the list ends up with just the new page's areas.
    forgetAreas();
    for (ClickablePageArea* area : areaManager->CreatePageAreas(*metadata)) {
        subscribe(*area);
        pageAreas.emplace_back(area);
    }
}

void AreaLoader::subscribe(ClickablePageArea& area) {
    area.OnAreaClick.add(this, &AreaLoader::HandleAreaClick);
    area.OnAreaOver.add(this, &AreaLoader::HandleAreaHover);
    area.OnAreaExit.add(this, &AreaLoader::HandleAreaExit);
}

void AreaLoader::forgetAreas() {
    for (const auto& area : pageAreas) {
        // An entry may be empty by now, and then there is nothing to unsubscribe from.
        if (!area) {
            continue;
        }
        area->OnAreaClick.remove(this, &AreaLoader::HandleAreaClick);
        area->OnAreaOver.remove(this, &AreaLoader::HandleAreaHover);
        area->OnAreaExit.remove(this, &AreaLoader::HandleAreaExit);
    }
    pageAreas.clear();
}

// With the atlas in use the metadata is the sprite's name, and a missing atlas gives null.
// Otherwise it is the last part of a resource path under the lower-cased scene name: scene
// "Issue7" and metadata "cat" load "issue7/cat".
std::shared_ptr<engine::Sprite> AreaLoader::GetSprite(const std::string& metadata) const {
    if (revista && revista->useAtlas) {
        return revista->spriteAtlas ? revista->spriteAtlas->GetSprite(metadata) : nullptr;
    }
    std::string scene = Navigator::getInstance().currentScene();
    std::transform(scene.begin(), scene.end(), scene.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return engine::Resources::TryLoad<engine::Sprite>(scene + "/" + metadata);
}

void AreaLoader::HandleAreaHover(const std::string& metadata) {
    // While a picture is open full-size the preview stays away.
    if (detailedHolder && detailedHolder->activeSelf()) {
        setActive(previewHolder, false);
        return;
    }
    setActive(previewHolder, true);
    if (previewRenderer) {
        previewRenderer->sprite = GetSprite(metadata);
    }
}

void AreaLoader::HandleAreaExit() {
    setActive(previewHolder, false);
}

void AreaLoader::HandleAreaClick(const std::string& metadata) {
    if (pageAreas.empty()) {
        return;
    }
    // Applies to every area, not just the clicked one, so that none reacts beneath the open
    // picture.
    for (const auto& area : pageAreas) {
        if (area) {
            area->CaptureEvents = false;
            area->ShowOverlay(false);
        }
    }
    setActive(pageNumberField, false);
    setActive(previewHolder, false);
    setActive(detailedHolder, true);
    setActive(gameCloseButton, false);
    if (detailedRenderer) {
        detailedRenderer->sprite = GetSprite(metadata);
    }
}

// Opening only hides the close button, which a click has already done. Closing brings back the
// button, the page number and event capture; preview and overlay are left as they are.
void AreaLoader::OnDetailedViewToggled(bool isActive) {
    setActive(gameCloseButton, !isActive);
    if (isActive) {
        return;
    }
    setActive(pageNumberField, true);
    for (const auto& area : pageAreas) {
        if (area) {
            area->CaptureEvents = true;
        }
    }
}

}  // namespace NuvUtils::Interface
