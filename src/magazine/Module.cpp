/*
 * Ties text names to the magazine's classes and member pointers, so the component registry can
 * reach them by name. The work is split into two local functions, one for the reader and its
 * contents entries and one for the areas, which registerMagazineModule runs in that order. The
 * names are plain strings, separate from the C++ identifiers: renaming a member leaves its
 * registered name as it was, while editing a string changes the name that data must use.
 */
#include "src/magazine/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/magazine/AreaLoader.h"
#include "src/magazine/ClickablePageArea.h"
#include "src/magazine/ContentButton.h"
#include "src/magazine/CuprinsCanvas.h"
#include "src/magazine/DefaultAreaManager.h"
#include "src/magazine/DrawnArea.h"
#include "src/magazine/PageDefinition.h"
#include "src/magazine/VirtualRevista.h"

namespace NuvUtils::Interface {

namespace {

void registerReader() {
    using engine::ComponentRegistry;
    // PageDefinition is a plain struct, not a component, hence record instead of add. Only the
    // page numbers are listed; the pictures and the cache flag are state that changes while the
    // reader runs.
    ComponentRegistry::record<PageDefinition>("PageDefinition")
        .field("pageNumbers", &PageDefinition::pageNumbers);
    ComponentRegistry::add<ContentButton>("ContentButton")
        .field("chapterPageIndex", &ContentButton::chapterPageIndex);
    // A member added to the reader stays unknown to the registry until it gets its own entry in
    // this chain.
    ComponentRegistry::add<VirtualRevista>("VirtualRevista")
        .field("useAtlas", &VirtualRevista::useAtlas)
        .field("spriteAtlas", &VirtualRevista::spriteAtlas)
        .field("pageColliders", &VirtualRevista::pageColliders)
        .field("doublePageRenderer", &VirtualRevista::doublePageRenderer)
        .field("previewImage", &VirtualRevista::previewImage)
        .field("autoLoad", &VirtualRevista::autoLoad)
        .field("neighboringPagesToCache", &VirtualRevista::neighboringPagesToCache)
        .field("pages", &VirtualRevista::pages)
        .field("pageNumberField", &VirtualRevista::pageNumberField)
        .field("nextBtn", &VirtualRevista::nextBtn)
        .field("prevBtn", &VirtualRevista::prevBtn)
        .field("nextChapterBtns", &VirtualRevista::nextChapterBtns)
        .field("prevChapterBtns", &VirtualRevista::prevChapterBtns)
        .field("previewFrame", &VirtualRevista::previewFrame)
        .field("canNavigate", &VirtualRevista::canNavigate)
        .field("hasContent", &VirtualRevista::hasContent)
        .field("chapterPageNumbers", &VirtualRevista::chapterPageNumbers)
        .field("content", &VirtualRevista::content)
        .field("contentButtons", &VirtualRevista::contentButtons)
        .field("contentCloseButton", &VirtualRevista::contentCloseButton)
        .field("contentOpenButton", &VirtualRevista::contentOpenButton)
        .field("detailViewHolder", &VirtualRevista::detailViewHolder)
        .field("detailView", &VirtualRevista::detailView)
        .field("detailViewBackButton", &VirtualRevista::detailViewBackButton)
        .field("doubleLocationInResources", &VirtualRevista::doubleLocationInResources)
        .field("detailLocationInResources", &VirtualRevista::detailLocationInResources);
    // The private wired_ flag is left out because Start manages it.
    ComponentRegistry::add<CuprinsCanvas>("CuprinsCanvas")
        .field("closeButton", &CuprinsCanvas::closeButton);
}

void registerAreas() {
    using engine::ComponentRegistry;
    // JsonPath is declared in the GenericAreaManager base, so the member pointer has the base's
    // type. Naming std::string explicitly fixes the field type instead of leaving it to be deduced
    // from that pointer.
    ComponentRegistry::add<DefaultAreaManager>("DefaultAreaManager")
        .field<std::string>("JsonPath", &DefaultAreaManager::JsonPath);
    // The metadata and the renderer are missing here because InitArea fills them in for each area
    // it sets up.
    ComponentRegistry::add<ClickablePageArea>("ClickablePageArea")
        .field("OverrideMouseEvents", &ClickablePageArea::OverrideMouseEvents)
        .field("OverlayColorVector", &ClickablePageArea::OverlayColorVector)
        .field("CaptureEvents", &ClickablePageArea::CaptureEvents);
    // The preview and detail members of AreaLoader are not registered, so they get no value
    // through the registry.
    ComponentRegistry::add<AreaLoader>("AreaLoader")
        .field("revista", &AreaLoader::revista)
        .field("areaManager", &AreaLoader::areaManager)
        .field("gameCloseButton", &AreaLoader::gameCloseButton);
    // The rectangle is included because DrawnArea::Start builds everything from it.
    ComponentRegistry::add<DrawnArea>("DrawnArea")
        .field("_canvas", &DrawnArea::_canvas)
        .field("_metadataInputField", &DrawnArea::_metadataInputField)
        .field("_lineRenderer", &DrawnArea::_lineRenderer)
        .field("_removeButton", &DrawnArea::_removeButton)
        .field("_metadata", &DrawnArea::_metadata)
        .field("_areaRect", &DrawnArea::_areaRect);
}

}  // namespace

// The two functions above are local to this source, so other code can register these types only
// through this call.
void registerMagazineModule() {
    registerReader();
    registerAreas();
}

}  // namespace NuvUtils::Interface
