/*
 * Turns page numbers into a visible spread. Page buttons, typed numbers and chapter jumps lead to
 * LoadPage, which finds the spread holding the number, makes its index current, refreshes the
 * picture cache and swaps the sprite. The page-number field doubles as the reader's position:
 * stepping and chapter search read the number back from its text. Two flags gate input:
 * blockPreview silences the page zones while the contents panel is open, and canNavigate stops
 * stepping while a detail picture is shown. Start sets the page range and connects the controls,
 * so it has to run first.
 */
#include "src/magazine/VirtualRevista.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "src/common/Errors.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"

namespace NuvUtils::Interface {

namespace {

using Events::MouseEventType;

// The whole text as a decimal integer, or nothing.
std::optional<int> parseInt(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars skips no blanks and takes no plus sign, so " 12" and "+12" fail. "12a" stops at
    // the a and is rejected by rest != end; a number too large for int comes back as an error.
    auto [rest, error] = std::from_chars(begin, end, value);
    if (text.empty() || error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return value;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Looks for an existing component first, so a target that already has one does not get a second.
Events::MouseEventSystem& mouseEventsOf(engine::GameObject& target) {
    if (auto* existing = target.GetComponent<Events::MouseEventSystem>()) {
        return *existing;
    }
    return target.AddComponent<Events::MouseEventSystem>();
}

void hoverEvents(bool on) {
    Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = on;
}

}  // namespace

void VirtualRevista::Start() {
    setActive(previewFrame, false);
    // The range comes from the outer spreads, so pages must be in ascending order. A last spread
    // holding 10 and 11 gives a maximum of 10, the even number clampPage works with. Without
    // usable numbers both bounds keep their values.
    if (!pages.empty() && !pages.front().pageNumbers.empty() && !pages.back().pageNumbers.empty()) {
        minPageNumber = pages.front().pageNumbers.front();
        maxPageNumber = pages.back().pageNumbers.back() - 1;
    }
    wireZones();
    if (hasContent) {
        wireContents();
    }
    if (pageNumberField) {
        pageNumberField->onEndEdit.add(
            this, [this](const std::string& value) { InputFieldEndEdit(value); });
    }
    // Gives the field a number before the page buttons are wired, because step does nothing when
    // the text cannot be parsed.
    writeField(minPageNumber);
    hoverEvents(true);
    // This first load comes before Initialized, so PageChanged can reach a listener earlier than
    // Initialized does.
    if (autoLoad && !pages.empty() && !pages.front().pageNumbers.empty()) {
        LoadPage(pages.front().pageNumbers.front());
    }
    wirePageButtons();
    if (detailViewBackButton) {
        engine::GameObject& back = *detailViewBackButton;
        mouseEventsOf(back).MouseEvent.add(this, &VirtualRevista::DoCloseDetails);
    }
    wireChapterButtons();
    Initialized.raise();
    // Set after raise returns, so a listener called during the raise still sees isInitialized as
    // false.
    isInitialized = true;
}

void VirtualRevista::wireZones() {
    for (const auto& zone : pageColliders) {
        // An empty slot is skipped but keeps its place, because a zone's position in pageColliders
        // selects its detail picture.
        if (zone) {
            mouseEventsOf(*zone).MouseEvent.add(this, &VirtualRevista::HandleMouseEvent);
        }
    }
}

void VirtualRevista::wireContents() {
    for (const auto& entry : contentButtons) {
        if (!entry) {
            continue;
        }
        if (auto* button = entry->GetComponent<engine::ui::Button>()) {
            // Copied into the handler, so changing chapterPageIndex after start-up does not change
            // where the button leads.
            int pageNr = entry->chapterPageIndex;
            button->onClick.add(this, [this, pageNr] { LoadPage(pageNr); });
        }
    }
    if (contentOpenButton) {
        auto& events = contentOpenButton->AddComponent<Events::MouseEventSystem>();
        events.MouseEvent.add(this, &VirtualRevista::OpenContent);
    }
    if (contentCloseButton) {
        contentCloseButton->onClick.add(this, [this] { StartCoroutine(CloseContent(0.5f)); });
    }
}

// Pairs nextBtn[i] with prevBtn[i], and the next button decides how both are wired: through
// onClick when it is a UI button, otherwise through mouse events. A prev button therefore needs a
// next partner at the same index.
void VirtualRevista::wirePageButtons() {
    for (size_t i = 0; i < nextBtn.size(); ++i) {
        engine::GameObject* next = nextBtn[i].get();
        engine::GameObject* prev = i < prevBtn.size() ? prevBtn[i].get() : nullptr;
        if (!next) {
            continue;
        }
        if (auto* nextButton = next->GetComponent<engine::ui::Button>()) {
            nextButton->onClick.add(this, [this] { GoNext(); });
            if (auto* prevButton = prev ? prev->GetComponent<engine::ui::Button>() : nullptr) {
                prevButton->onClick.add(this, [this] { GoPrev(); });
            }
            continue;
        }
        if (prev) {
            prev->AddComponent<Events::MouseEventSystem>().MouseEvent.add(
                this, &VirtualRevista::DoPrevClick);
        }
        next->AddComponent<Events::MouseEventSystem>().MouseEvent.add(this,
                                                                      &VirtualRevista::DoNextClick);
    }
}

void VirtualRevista::wireChapterButtons() {
    // Without chapter starts there is nowhere to jump, so both sets of buttons are hidden.
    if (chapterPageNumbers.empty() || nextChapterBtns.empty()) {
        for (const auto& button : nextChapterBtns) {
            setActive(button, false);
        }
        for (const auto& button : prevChapterBtns) {
            setActive(button, false);
        }
        return;
    }
    for (size_t i = 0; i < nextChapterBtns.size(); ++i) {
        engine::GameObject* next = nextChapterBtns[i].get();
        engine::GameObject* prev = i < prevChapterBtns.size() ? prevChapterBtns[i].get() : nullptr;
        if (!next) {
            continue;
        }
        // UI chapter buttons turn chapters even while a detail is open; the sprite ones ask.
        if (auto* nextButton = next->GetComponent<engine::ui::Button>()) {
            nextButton->onClick.add(this, [this] { GoChapter(1); });
            if (auto* prevButton = prev ? prev->GetComponent<engine::ui::Button>() : nullptr) {
                prevButton->onClick.add(this, [this] { GoChapter(-1); });
            }
            continue;
        }
        next->AddComponent<Events::MouseEventSystem>().MouseEvent.add(
            this, &VirtualRevista::DoNextChapterClick);
        if (prev) {
            prev->AddComponent<Events::MouseEventSystem>().MouseEvent.add(
                this, &VirtualRevista::DoPrevChapterClick);
        }
    }
}

bool VirtualRevista::LoadPage(int pageNr) {
    engine::Debug::Log("Loading:" + std::to_string(pageNr));
    // The panel closes before the lookup, so it also closes for a number that no spread holds.
    if (hasContent) {
        StartCoroutine(CloseContent(0));
    }
    auto found = std::find_if(pages.begin(), pages.end(),
                              [pageNr](const PageDefinition& p) { return p.contains(pageNr); });
    if (found == pages.end()) {
        return false;
    }
    writeField(pageNr);
    // The order matters: DoCache keeps and loads pictures around currentDefinitionIndex, and
    // found->page may be empty until DoCache has loaded it.
    currentDefinitionIndex = static_cast<int>(found - pages.begin());
    DoCache();
    if (doublePageRenderer) {
        doublePageRenderer->sprite = found->page;
    }
    PageChanged.invoke(pageNr);
    return true;
}

int VirtualRevista::clampPage(int number) const {
    // Clearing the lowest bit rounds down to even. With a range of 2 to 10, 7 gives 6, 0 gives 2,
    // and 15 becomes 14 and then 10. The bounds themselves are returned as they are, without
    // rounding.
    int even = number & ~1;
    return std::min(std::max(even, minPageNumber), maxPageNumber);
}

void VirtualRevista::writeField(int number) {
    if (pageNumberField) {
        pageNumberField->text(std::to_string(number));
    }
}

int VirtualRevista::CurrentPageNumber() {
    std::optional<int> typed =
        pageNumberField ? parseInt(pageNumberField->text()) : std::optional<int>{};
    int n = typed.value_or(0);
    int result = clampPage(n);
    // Unreadable text counts as 0. When the range starts at 0 the result equals that 0, so typed
    // is checked as well to make sure the text is replaced.
    if (!typed || result != n) {
        writeField(result);
    }
    return result;
}

void VirtualRevista::InputFieldEndEdit(const std::string& value) {
    std::optional<int> typed = parseInt(value);
    // Unreadable, zero and negative input all become 0 and are then clamped: with a minimum of 2,
    // "abc" and "-4" both open page 2.
    int number = typed && *typed > 0 ? *typed : 0;
    int result = clampPage(number);
    // LoadPage writes the field only after finding a spread, so the corrected number is written
    // here first and shows even when none matches.
    writeField(result);
    LoadPage(result);
}

// Works from the field's text, not from currentDefinitionIndex. From 4 a delta of 2 loads 6; at a
// maximum of 10 the field briefly holds 12, then the clamp brings it back to 10 and that spread is
// loaded again.
void VirtualRevista::step(int delta) {
    if (!canNavigate || !pageNumberField) {
        return;
    }
    std::optional<int> typed = parseInt(pageNumberField->text());
    if (!typed) {
        return;
    }
    std::string moved = std::to_string(*typed + delta);
    pageNumberField->text(moved);
    InputFieldEndEdit(moved);
}

void VirtualRevista::GoNext() {
    step(2);
}

void VirtualRevista::GoPrev() {
    step(-2);
}

// Scans the whole list for the nearest start, so chapterPageNumbers need not be sorted. On page 8
// with starts 2, 6, 12 and 20, direction 1 picks 12 and -1 picks 6. A start equal to the current
// page does not count, and with no start on that side the page stays.
void VirtualRevista::GoChapter(int direction) {
    if (direction != 1 && direction != -1) {
        throw ArgumentError("Valid values for direction are -1 and 1!", "direction");
    }
    int current = CurrentPageNumber();
    std::optional<int> target;
    for (int start : chapterPageNumbers) {
        bool ahead = direction == 1 ? start > current : start < current;
        bool closer = !target || (direction == 1 ? start < *target : start > *target);
        if (ahead && closer) {
            target = start;
        }
    }
    if (target) {
        LoadPage(*target);
    }
}

// Loads twice, first through the clamped path and then with the number as given. When a spread
// holds 6 and 7, asking for 7 raises PageChanged with 6 and then 7, and the field ends at 7.
void VirtualRevista::LoadContentPage(int pageNr) {
    writeField(pageNr);
    InputFieldEndEdit(std::to_string(pageNr));
    LoadPage(pageNr);
}

void VirtualRevista::OpenContent(engine::GameObject*, Events::MouseEventType type) {
    if (type != MouseEventType::CLICK) {
        return;
    }
    setActive(content, true);
    ContentHandler.invoke(true);
    BlockPreview(true);
}

// LoadPage starts this on each load while hasContent is set, so ContentHandler can be told false
// when the panel was already hidden.
engine::Routine VirtualRevista::CloseContent(float delay) {
    setActive(content, false);
    setActive(contentOpenButton, true);
    ContentHandler.invoke(false);
    co_await engine::Seconds{delay};
    blockPreview = false;
}

void VirtualRevista::BlockPreview(bool value) {
    if (value) {
        blockPreview = true;
        return;
    }
    StartCoroutine(UnblockAtEndOfFrame());
}

engine::Routine VirtualRevista::UnblockAtEndOfFrame() {
    // Zone events that arrive later in the same frame as the call are still ignored.
    co_await engine::EndOfFrame{};
    blockPreview = false;
}

void VirtualRevista::DoNextClick(engine::GameObject*, Events::MouseEventType type) {
    if (type == MouseEventType::CLICK) {
        GoNext();
    }
}

void VirtualRevista::DoPrevClick(engine::GameObject*, Events::MouseEventType type) {
    if (type == MouseEventType::CLICK) {
        GoPrev();
    }
}

// The flag is checked here because GoChapter does not check it; the plain page clicks rely on the
// check in step.
void VirtualRevista::DoNextChapterClick(engine::GameObject*, Events::MouseEventType type) {
    if (type == MouseEventType::CLICK && canNavigate) {
        GoChapter(1);
    }
}

void VirtualRevista::DoPrevChapterClick(engine::GameObject*, Events::MouseEventType type) {
    if (type == MouseEventType::CLICK && canNavigate) {
        GoChapter(-1);
    }
}

void VirtualRevista::DoCloseDetails(engine::GameObject*, Events::MouseEventType type) {
    if (type != MouseEventType::CLICK) {
        return;
    }
    // Undoes what the click branch of HandleMouseEvent did: holder, event, hover capture and
    // navigation. A change to one side needs its counterpart in the other.
    setActive(detailViewHolder, false);
    DetailedViewEnabled.invoke(false);
    hoverEvents(true);
    canNavigate = true;
}

bool VirtualRevista::detailShown() const {
    return detailViewHolder && detailViewHolder->activeSelf();
}

void VirtualRevista::HandleMouseEvent(engine::GameObject* target, Events::MouseEventType type) {
    if (blockPreview) {
        return;
    }
    auto zone = std::find_if(pageColliders.begin(), pageColliders.end(),
                             [target](const auto& z) { return z.get() == target; });
    // The check for empty pages also covers updatePreview, which indexes pages without a test of
    // its own.
    if (zone == pageColliders.end() || pages.empty()) {
        return;
    }
    size_t z = static_cast<size_t>(zone - pageColliders.begin());
    const PageDefinition& spread = pages[static_cast<size_t>(currentDefinitionIndex)];
    // loadDetails stores two pictures per page number, so on a spread of 4 and 5 zones 0 and 1
    // show 4_1 and 4_2, and zones 2 and 3 show 5_1 and 5_2. A zone beyond the list has no detail.
    std::shared_ptr<engine::Sprite> detail =
        z < spread.detailSprites.size() ? spread.detailSprites[z] : nullptr;
    if (type == MouseEventType::CLICK && !detailShown()) {
        if (!detail) {
            return;
        }
        if (detailView) {
            detailView->sprite = detail;
        }
        setActive(detailViewHolder, true);
        DetailedViewEnabled.invoke(true);
        hoverEvents(false);
        canNavigate = false;
    } else if ((type == MouseEventType::ENTER || type == MouseEventType::EXIT) &&
               z < isOver.size()) {
        isOver[z] = type == MouseEventType::ENTER;
        updatePreview();
    }
}

// Rebuilds the preview from isOver instead of the last event, so leaving one zone while another is
// still marked shows the other. When several are marked, the highest index wins, because later
// passes overwrite the sprite.
void VirtualRevista::updatePreview() {
    setActive(previewFrame, false);
    const PageDefinition& spread = pages[static_cast<size_t>(currentDefinitionIndex)];
    for (size_t z = 0; z < isOver.size() && z < spread.detailSprites.size(); ++z) {
        if (!isOver[z] || !spread.detailSprites[z]) {
            continue;
        }
        setActive(previewFrame, true);
        if (previewImage) {
            previewImage->sprite = spread.detailSprites[z];
        }
    }
}

void VirtualRevista::DoCache() {
    // Runs before the release loop below, which relies on the isActiveInCache flags it sets.
    cacheWindow(currentDefinitionIndex);
    PageDefinition& current = pages[static_cast<size_t>(currentDefinitionIndex)];
    loadDetails(current);
    for (size_t i = 0; i < pages.size(); ++i) {
        PageDefinition& spread = pages[i];
        if (!spread.isActiveInCache && spread.page) {
            releasePicture(spread.page, doubleLocationInResources, spread.ToString());
        }
        // Neighbours inside the window keep their page picture, but detail pictures are held for
        // the current spread alone.
        if (static_cast<int>(i) == currentDefinitionIndex) {
            continue;
        }
        for (size_t d = 0; d < spread.detailSprites.size(); ++d) {
            // Rebuilds the name that loadDetails used: with pages 4 and 5, d = 3 gives page 5 and
            // suffix 2, so "5_2". Both places must follow the same order.
            int pageNr = spread.pageNumbers[d / 2];
            std::string name = std::to_string(pageNr) + "_" + std::to_string(d % 2 + 1);
            releasePicture(spread.detailSprites[d], detailLocationInResources, name);
        }
        spread.detailSprites.clear();
    }
}

// Lists the current spread first and then works outward, leaving out indexes beyond either end.
// With two neighbours and ten spreads, index 4 gives 4, 3, 5, 2, 6 and index 0 gives 0, 1, 2.
void VirtualRevista::cacheWindow(int current) {
    std::vector<int> window{current};
    for (int i = 1; i <= neighboringPagesToCache; ++i) {
        if (current - i >= 0) {
            window.push_back(current - i);
        }
        if (current + i < static_cast<int>(pages.size())) {
            window.push_back(current + i);
        }
    }
    for (PageDefinition& spread : pages) {
        spread.isActiveInCache = false;
    }
    for (int index : window) {
        PageDefinition& spread = pages[static_cast<size_t>(index)];
        spread.isActiveInCache = true;
        // A picture already held is not loaded again, while one that came back empty is tried
        // again at the next page turn.
        if (!spread.page) {
            spread.page = loadPicture(doubleLocationInResources, spread.ToString());
        }
    }
}

void VirtualRevista::loadDetails(PageDefinition& spread) {
    spread.detailSprites.clear();
    for (int pageNr : spread.pageNumbers) {
        for (int k = 1; k <= 2; ++k) {
            std::string name = std::to_string(pageNr) + "_" + std::to_string(k);
            // An empty result is stored too, since leaving it out would shift the later pictures
            // to the wrong zones.
            spread.detailSprites.push_back(loadPicture(detailLocationInResources, name));
        }
    }
}

std::shared_ptr<engine::Sprite> VirtualRevista::loadPicture(const std::string& prefix,
                                                            const std::string& name) const {
    // In an atlas the name alone identifies the sprite; the prefix is used for resource paths.
    if (useAtlas) {
        return spriteAtlas ? spriteAtlas->GetSprite(name) : nullptr;
    }
    return engine::Resources::TryLoad<engine::Sprite>(prefix + name);
}

// Takes the caller's pointer by reference and empties it, which is how cacheWindow later knows to
// load the picture again. With an atlas only this reference is dropped; otherwise prefix and name
// must form the path used for loading.
void VirtualRevista::releasePicture(std::shared_ptr<engine::Sprite>& sprite,
                                    const std::string& prefix, const std::string& name) const {
    if (!sprite) {
        return;
    }
    sprite.reset();
    if (!useAtlas) {
        engine::Resources::Unload(prefix + name);
    }
}

}  // namespace NuvUtils::Interface
