#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "src/magazine/ClickablePageArea.h"

namespace NuvUtils::Interface {

// Reads the area metadata document of a spread and turns its areas into clickable area
// objects. `TCollection` is the document's type (with a static Parse(text) giving nothing for
// a null document) and `TArea` one area's (with Rect() and Metadata()).
template <typename TCollection, typename TArea>
class GenericAreaManager : public engine::Component {
  public:
    GenericAreaManager() = default;
    GenericAreaManager(const GenericAreaManager&) = default;

    // The areas of the spread holding `pageNumber`, after destroying the previous ones; nothing
    // when the spread has no file or the document is null. A document that is not valid
    // metadata throws the reader's FormatError.
    std::optional<TCollection> LoadPageMetadata(int pageNumber) {
        int even = pageNumber & ~1;
        engine::Debug::Log("[DefaultAreaManager]Loading metadata from page " +
                           std::to_string(even) + "!");
        Clear();
        std::string path = JsonPath + "/Page" + std::to_string(even);
        auto file = engine::Resources::TryLoad<engine::TextAsset>(path);
        if (!file) {
            engine::Debug::Log("[DefaultAreaManager]" + path + ".json not exits!");
            return std::nullopt;
        }
        std::optional<TCollection> areas = TCollection::Parse(file->text);
        if (!areas) {
            engine::Debug::LogError("[DefaultAreaManager]Could not load metadata from page " +
                                    std::to_string(even));
        }
        return areas;
    }

    // Destroys every area made so far.
    void Clear() {
        for (const auto& area : pageAreas_) {
            if (area) {
                engine::Destroy(&area->gameObject());
            }
        }
        pageAreas_.clear();
    }

    std::vector<ClickablePageArea*> CreatePageAreas(const TCollection& areaCollection) {
        std::vector<ClickablePageArea*> created;
        for (const TArea& area : areaCollection.Areas()) {
            created.push_back(&CreatePageArea(area));
        }
        return created;
    }

    ClickablePageArea& CreatePageArea(const TArea& area) {
        engine::GameObject& object = engine::GameObject::Create("ClickableArea_" + area.Metadata());
        ClickablePageArea& clickable = object.template AddComponent<ClickablePageArea>();
        const auto& rect = area.Rect();
        clickable.InitArea(rect.x, rect.y, rect.width, rect.height, area.Metadata());
        pageAreas_.emplace_back(&clickable);
        return clickable;
    }

    // The areas made and not yet destroyed.
    std::vector<ClickablePageArea*> PageAreas() const {
        std::vector<ClickablePageArea*> alive;
        for (const auto& area : pageAreas_) {
            if (area) {
                alive.push_back(area.get());
            }
        }
        return alive;
    }

    // The resource folder of the metadata files.
    std::string JsonPath;

  private:
    std::vector<engine::Ref<ClickablePageArea>> pageAreas_;
};

}  // namespace NuvUtils::Interface
