#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "src/events/MouseEventType.h"
#include "src/magazine/ContentButton.h"
#include "src/magazine/OnceEvent.h"
#include "src/magazine/PageDefinition.h"

namespace NuvUtils::Interface {

// The magazine reader: shows one spread at a time, turns pages and chapters, takes typed page
// numbers, previews and opens the detail pictures of up to four zones, and opens the contents
// panel. Pictures are loaded on demand; only the current spread and its neighbours are held.
class VirtualRevista : public engine::Component {
  public:
    VirtualRevista() = default;
    VirtualRevista(const VirtualRevista&) = default;

    void Start() override;

    // Shows the spread that holds `pageNr`; false (and nothing changes) when none does.
    bool LoadPage(int pageNr);
    // The field's number rounded down to even and kept within the page range; the field is
    // rewritten when it held something else.
    int CurrentPageNumber();
    void GoNext();
    void GoPrev();
    // 1: the next chapter's first page, -1: the previous one's. Other values throw
    // ArgumentError "Valid values for direction are -1 and 1!".
    void GoChapter(int direction);
    // A number typed into the page-number field: even, within the range, then shown.
    void InputFieldEndEdit(const std::string& value);
    // Shows a page chosen from outside the reader.
    void LoadContentPage(int pageNr);
    void OpenContent(engine::GameObject* target, Events::MouseEventType type);
    // Hides the contents panel now and lets zone events through again `delay` seconds later.
    engine::Routine CloseContent(float delay);

    void DoNextClick(engine::GameObject* target, Events::MouseEventType type);
    void DoPrevClick(engine::GameObject* target, Events::MouseEventType type);
    void DoNextChapterClick(engine::GameObject* target, Events::MouseEventType type);
    void DoPrevChapterClick(engine::GameObject* target, Events::MouseEventType type);
    void DoCloseDetails(engine::GameObject* target, Events::MouseEventType type);
    // Zone events: a click opens the zone's detail, enter and exit update the preview.
    void HandleMouseEvent(engine::GameObject* target, Events::MouseEventType type);

    // While true, zone events are ignored. True applies at once; false at the end of the frame.
    bool BlockPreview() const { return blockPreview; }
    void BlockPreview(bool value);

    // Configuration.
    bool useAtlas = false;
    std::shared_ptr<engine::SpriteAtlas> spriteAtlas;
    std::vector<engine::Ref<engine::GameObject>> pageColliders;
    engine::Ref<engine::SpriteRenderer> doublePageRenderer;
    engine::Ref<engine::SpriteRenderer> previewImage;
    bool autoLoad = true;
    int neighboringPagesToCache = 2;
    std::vector<PageDefinition> pages;
    engine::Ref<engine::ui::InputField> pageNumberField;
    std::vector<engine::Ref<engine::GameObject>> nextBtn;
    std::vector<engine::Ref<engine::GameObject>> prevBtn;
    std::vector<engine::Ref<engine::GameObject>> nextChapterBtns;
    std::vector<engine::Ref<engine::GameObject>> prevChapterBtns;
    engine::Ref<engine::GameObject> previewFrame;
    bool canNavigate = true;
    bool hasContent = true;
    std::vector<int> chapterPageNumbers;
    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<ContentButton>> contentButtons;
    engine::Ref<engine::ui::Button> contentCloseButton;
    engine::Ref<engine::GameObject> contentOpenButton;
    engine::Ref<engine::GameObject> detailViewHolder;
    engine::Ref<engine::SpriteRenderer> detailView;
    engine::Ref<engine::GameObject> detailViewBackButton;
    std::string doubleLocationInResources;
    std::string detailLocationInResources;

    // Raised after a spread is shown, with the page number loaded.
    engine::Event<int> PageChanged;
    // True when the detail view opens, false when it closes.
    engine::Event<bool> DetailedViewEnabled;
    // True when the contents panel opens, false when it closes.
    engine::Event<bool> ContentHandler;
    // Raised once at the end of start-up; late listeners are called at once.
    OnceEvent Initialized;

    // State.
    bool isInitialized = false;
    bool blockPreview = false;
    int currentDefinitionIndex = 0;
    int minPageNumber = 0;
    int maxPageNumber = 0;
    std::array<bool, 4> isOver{};

  private:
    void wireZones();
    void wireContents();
    void wirePageButtons();
    void wireChapterButtons();
    // The page number as stored in the field: even, within the range.
    int clampPage(int number) const;
    void writeField(int number);
    // Moves the field's number by `step` pages and shows the result.
    void step(int step);
    void DoCache();
    void cacheWindow(int current);
    void loadDetails(PageDefinition& spread);
    std::shared_ptr<engine::Sprite> loadPicture(const std::string& prefix,
                                                const std::string& name) const;
    void releasePicture(std::shared_ptr<engine::Sprite>& sprite, const std::string& prefix,
                        const std::string& name) const;
    void updatePreview();
    bool detailShown() const;
    engine::Routine UnblockAtEndOfFrame();
};

}  // namespace NuvUtils::Interface
