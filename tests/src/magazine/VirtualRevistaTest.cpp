/*
 * Drives the magazine reader through page turns, typed numbers, chapter jumps, zone previews, the
 * detail view and the contents panel, and checks what it shows and holds. Tests build the scene
 * first, then act in one of three ways: by calling the reader, by invoking a UI event or by
 * clicking an object through the harness. The number field and currentDefinitionIndex are the main
 * results: the field holds the even left page, the index the place of the spread in the list. Some
 * effects are delayed, so those tests also step frames or run time forward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "src/common/Errors.h"
#include "src/events/MouseEventProccessor.h"
#include "tests/src/magazine/MagazineFixture.h"

namespace magazine_test {
namespace {

using NuvUtils::Events::MouseEventType;

class VirtualRevistaTest : public MagazineFixture {
  protected:
    // Spreads 0-1 … 20-21; details for pages 2 and 3 only.
    void buildDefault(std::vector<int> chapters = {}) {
        // The pictures are written before build, because the reader already shows its first spread
        // in the frame that build steps.
        Layout layout;
        layout.spreads = spreadsUpTo(20);
        layout.chapters = std::move(chapters);
        writePictures(layout, {2, 3});
        build(layout);
    }
    // Filled by a listener that a test adds. Each test has its own fixture object, so it starts
    // empty.
    std::vector<int> pagesChanged;
};

// The range counts left pages, so the highest number is 20 although the last spread also holds
// page 21.
TEST_F(VirtualRevistaTest, StartShowsTheFirstSpreadWithTheRangeAndHidesThePreview) {
    buildDefault();
    EXPECT_TRUE(reader().isInitialized);
    EXPECT_EQ(reader().minPageNumber, 0);
    EXPECT_EQ(reader().maxPageNumber, 20);
    EXPECT_EQ(reader().currentDefinitionIndex, 0);
    EXPECT_EQ(field().text(), "0");
    EXPECT_FALSE(shown("Reader/PreviewFrame"));
    ASSERT_TRUE(reader().doublePageRenderer->sprite);
    EXPECT_EQ(reader().doublePageRenderer->sprite, reader().pages[0].page);
    EXPECT_TRUE(h.logs().contains("Loading:0"));
    EXPECT_TRUE(NuvUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents);
}

// The window reaches two spreads to either side of the current one and is cut off at the ends.
// Page 12 has index 6, so indexes 4 to 8 are held, which are 8-9 to 16-17; page 2 has index 1 and
// holds only indexes 0 to 3. Going from page 20 to page 6 leaves no spread in common, so the whole
// window is replaced.
TEST_F(VirtualRevistaTest, OnlyTheCacheWindowIsHeldAfterEveryPageChange) {
    buildDefault();
    struct Case {
        int page;
        std::vector<std::string> held;
    };
    const std::vector<Case> cases = {
        {2, {"0-1", "2-3", "4-5", "6-7"}},
        {4, {"0-1", "2-3", "4-5", "6-7", "8-9"}},
        {12, {"8-9", "10-11", "12-13", "14-15", "16-17"}},
        {20, {"16-17", "18-19", "20-21"}},
        {6, {"2-3", "4-5", "6-7", "8-9", "10-11"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(reader().LoadPage(c.page));
        EXPECT_EQ(heldSpreads(), c.held) << "page " << c.page;
        // The flag and the picture must agree on every spread, including those that have just left
        // the window.
        for (const auto& spread : reader().pages) {
            EXPECT_EQ(spread.isActiveInCache, spread.page != nullptr) << spread.ToString();
        }
    }
}

// An odd page selects the spread that contains it: page 3 gives index 1. Its four details are
// ordered by page and then by number: 2_1, 2_2, 3_1, 3_2.
TEST_F(VirtualRevistaTest, DetailsAreHeldForTheCurrentSpreadOnlyInPageOrder) {
    buildDefault();
    ASSERT_TRUE(reader().LoadPage(3));
    const auto& details = reader().pages[1].detailSprites;
    ASSERT_EQ(details.size(), 4u);
    for (const auto& detail : details) {
        EXPECT_TRUE(detail);
    }
    EXPECT_EQ(details[0], engine::Resources::TryLoad<engine::Sprite>("mag/details/2_1"));
    EXPECT_EQ(details[3], engine::Resources::TryLoad<engine::Sprite>("mag/details/3_2"));
    // Spread 2-3 is still inside the picture window of page 4, yet its details must go: they
    // follow the current spread, not the window.
    ASSERT_TRUE(reader().LoadPage(4));
    EXPECT_TRUE(reader().pages[1].detailSprites.empty());
    // Spread 4-5 has no detail pictures: empty entries, nothing reported.
    ASSERT_EQ(reader().pages[2].detailSprites.size(), 4u);
    for (const auto& detail : reader().pages[2].detailSprites) {
        EXPECT_FALSE(detail);
    }
    EXPECT_EQ(h.logs().messages(engine::LogType::Error).size(), 0u);
}

// Odd numbers are lowered by one and the result is limited to 0 to 20, so 7 gives page 6 at index
// 3 and 99 gives page 20 at index 10. Text that is not wholly a number gives 0, even "5x".
TEST_F(VirtualRevistaTest, TypedPageNumbersAreMadeEvenAndKeptInRange) {
    buildDefault();
    struct Case {
        std::string typed;
        std::string field;
        int spread;
    };
    const std::vector<Case> cases = {
        {"7", "6", 3},    {"-3", "0", 0},  {"abc", "0", 0}, {"", "0", 0},
        {"99", "20", 10}, {"12", "12", 6}, {"5x", "0", 0},
    };
    for (const Case& c : cases) {
        // Starting each case from page 10 makes a result of 0 prove that the reader moved, rather
        // than stayed where the case before left it.
        reader().LoadPage(10);
        // Only the event carries the typed text; the field is not set beforehand, so the handler
        // has to write the corrected number itself.
        field().onEndEdit.invoke(c.typed);
        EXPECT_EQ(field().text(), c.field) << "typed '" << c.typed << "'";
        EXPECT_EQ(reader().currentDefinitionIndex, c.spread) << "typed '" << c.typed << "'";
    }
}

// Reading the number has a side effect on the field: 13 is in range but odd and becomes 12, while
// 40 is cut to 20.
TEST_F(VirtualRevistaTest, CurrentPageNumberRewritesAFieldOutsideTheRange) {
    buildDefault();
    field().text("13");
    EXPECT_EQ(reader().CurrentPageNumber(), 12);
    EXPECT_EQ(field().text(), "12");
    field().text("40");
    EXPECT_EQ(reader().CurrentPageNumber(), 20);
    EXPECT_EQ(field().text(), "20");
}

TEST_F(VirtualRevistaTest, NextAtTheLastSpreadStaysAndReloadsIt) {
    buildDefault();
    // Added after build, so the spread shown at the start is not recorded. The list then gets 20
    // from LoadPage and 20 again from GoNext, which has no further spread and loads the same one.
    reader().PageChanged.add([this](int page) { pagesChanged.push_back(page); });
    reader().LoadPage(20);
    reader().GoNext();
    EXPECT_EQ(field().text(), "20");
    EXPECT_EQ(reader().currentDefinitionIndex, 10);
    EXPECT_EQ(pagesChanged, (std::vector<int>{20, 20}));
    reader().GoPrev();
    EXPECT_EQ(field().text(), "18");
    reader().LoadPage(0);
    reader().GoPrev();
    EXPECT_EQ(reader().currentDefinitionIndex, 0);
}

// A page button leaves both text and spread alone here, unlike the end of an edit, which replaces
// such text with 0.
TEST_F(VirtualRevistaTest, PageButtonsDoNothingOnAFieldWithoutANumber) {
    buildDefault();
    reader().LoadPage(6);
    field().text("x");
    reader().GoNext();
    EXPECT_EQ(field().text(), "x");
    EXPECT_EQ(reader().currentDefinitionIndex, 3);
}

// The clicks go from page 0 to 2, then to 4 and back to 2.
TEST_F(VirtualRevistaTest, SpritePageButtonsTurnPagesOnClick) {
    buildDefault();
    ASSERT_TRUE(h.clickObject("Reader/Next"));
    EXPECT_EQ(field().text(), "2");
    ASSERT_TRUE(h.clickObject("Reader/Next"));
    ASSERT_TRUE(h.clickObject("Reader/Prev"));
    EXPECT_EQ(field().text(), "2");
}

// A jump starts from the field's number made even and looks for a strictly higher or lower chapter
// start. So 11 counts as 10: forward leads to page 20 at index 10, backward skips 10 itself and
// reaches page 2 at index 1. With no start on that side, as with 2 backward or 20 forward, the
// spread stays.
TEST_F(VirtualRevistaTest, ChapterJumpsFindTheNearestStartInUnsortedChapters) {
    buildDefault({20, 2, 10});
    constexpr int kStays = 6;  // the spread of page 12, shown before each jump
    struct Case {
        std::string field;
        int direction;
        int expectedSpread;
    };
    const std::vector<Case> cases = {
        {"11", 1, 10},     {"11", -1, 1}, {"2", -1, kStays},
        {"20", 1, kStays}, {"0", 1, 1},   {"3", 1, 5},
    };
    for (const Case& c : cases) {
        reader().LoadPage(12);
        // Changes the text without loading a page, so the field and the shown spread differ and
        // the jump can be seen to use the field.
        field().text(c.field);
        reader().GoChapter(c.direction);
        EXPECT_EQ(reader().currentDefinitionIndex, c.expectedSpread)
            << "field " << c.field << " direction " << c.direction;
    }
}

TEST_F(VirtualRevistaTest, AWrongChapterDirectionIsAnError) {
    buildDefault({2, 10});
    for (int direction : {0, 2, -2}) {
        try {
            reader().GoChapter(direction);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "direction " << direction << " accepted";
        } catch (const NuvUtils::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Valid values for direction are -1 and 1!");
        }
    }
}

TEST_F(VirtualRevistaTest, ChapterButtonsAreHiddenWithoutChapters) {
    buildDefault();
    EXPECT_FALSE(shown("Reader/NextChapter"));
    EXPECT_FALSE(shown("Reader/PrevChapter"));
}

TEST_F(VirtualRevistaTest, SpriteChapterButtonsJumpOnlyWhileNavigationIsAllowed) {
    buildDefault({2, 10});
    ASSERT_TRUE(shown("Reader/NextChapter"));
    ASSERT_TRUE(h.clickObject("Reader/NextChapter"));
    EXPECT_EQ(field().text(), "2");
    // The next click still hits the button, so clickObject returns true, but the field stays at 2
    // instead of moving on to chapter page 10.
    reader().canNavigate = false;
    ASSERT_TRUE(h.clickObject("Reader/NextChapter"));
    EXPECT_EQ(field().text(), "2");
}

// Hovered zones are remembered in order: leaving zone 2 brings back the picture of zone 0, which
// is still hovered, and the frame is hidden once none is left.
TEST_F(VirtualRevistaTest, TheLastHoveredZoneWithAPictureWinsThePreview) {
    buildDefault();
    reader().LoadPage(2);
    // Refers to the reader's own list, which is emptied when another page is loaded, so it is not
    // used after LoadPage(4).
    const auto& details = reader().pages[1].detailSprites;
    reader().HandleMouseEvent(&zone(0), MouseEventType::ENTER);
    EXPECT_TRUE(shown("Reader/PreviewFrame"));
    EXPECT_EQ(reader().previewImage->sprite, details[0]);
    reader().HandleMouseEvent(&zone(2), MouseEventType::ENTER);
    EXPECT_EQ(reader().previewImage->sprite, details[2]);
    reader().HandleMouseEvent(&zone(2), MouseEventType::EXIT);
    EXPECT_EQ(reader().previewImage->sprite, details[0]);
    reader().HandleMouseEvent(&zone(0), MouseEventType::EXIT);
    EXPECT_FALSE(shown("Reader/PreviewFrame"));
    // A spread without detail pictures previews nothing.
    reader().LoadPage(4);
    reader().HandleMouseEvent(&zone(1), MouseEventType::ENTER);
    EXPECT_FALSE(shown("Reader/PreviewFrame"));
}

// Opening the detail stops navigation and mouse-move capture together, and closing must restore
// both, or the reader would stay locked. The listener hears one true and one false.
TEST_F(VirtualRevistaTest, AZoneClickOpensTheDetailAndTheBackButtonClosesIt) {
    buildDefault();
    std::vector<bool> toggles;
    reader().DetailedViewEnabled.add([&](bool open) { toggles.push_back(open); });
    reader().LoadPage(2);
    ASSERT_TRUE(h.clickObject("Reader/Zone3"));
    EXPECT_TRUE(shown("Reader/Detail"));
    EXPECT_EQ(reader().detailView->sprite, reader().pages[1].detailSprites[3]);
    EXPECT_FALSE(reader().canNavigate);
    EXPECT_FALSE(NuvUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents);
    // Page buttons are inert while the detail is open.
    reader().GoNext();
    EXPECT_EQ(field().text(), "2");

    ASSERT_TRUE(h.clickObject("Reader/Detail/Back"));
    EXPECT_FALSE(shown("Reader/Detail"));
    EXPECT_TRUE(reader().canNavigate);
    EXPECT_TRUE(NuvUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

// The click does land on the zone's collider, so clickObject succeeds; with no detail picture for
// page 6 the reader just has nothing to open.
TEST_F(VirtualRevistaTest, AZoneWithoutAPictureIgnoresClicks) {
    buildDefault();
    reader().LoadPage(6);
    ASSERT_TRUE(h.clickObject("Reader/Zone0"));
    EXPECT_FALSE(shown("Reader/Detail"));
    EXPECT_TRUE(reader().canNavigate);
}

// The checks lie on both sides of the delay: still blocked after 0.4 seconds, free after 0.6.
TEST_F(VirtualRevistaTest, TheContentsPanelBlocksZonesUntilHalfASecondAfterItCloses) {
    buildDefault();
    std::vector<bool> panel;
    reader().ContentHandler.add([&](bool open) { panel.push_back(open); });
    ASSERT_TRUE(h.clickObject("Reader/OpenContent"));
    EXPECT_TRUE(shown("Reader/Content"));
    EXPECT_TRUE(reader().BlockPreview());

    reader().contentCloseButton->onClick.invoke();
    EXPECT_FALSE(shown("Reader/Content"));
    EXPECT_TRUE(shown("Reader/OpenContent"));
    h.runFor(0.4f);
    EXPECT_TRUE(reader().BlockPreview());
    h.runFor(0.2f);
    EXPECT_FALSE(reader().BlockPreview());
    EXPECT_EQ(panel, (std::vector<bool>{true, false}));
}

// Choosing an entry closes the panel too, but the block ends after one frame instead of the half
// second that the close button takes. Page 10 is the number the fixture gave the entry.
TEST_F(VirtualRevistaTest, AContentsEntryLoadsItsChapterPageAndUnblocksOnTheNextFrame) {
    buildDefault();
    ASSERT_TRUE(h.clickObject("Reader/OpenContent"));
    find("Reader/Content/Entry")->GetComponent<engine::ui::Button>()->onClick.invoke();
    EXPECT_EQ(field().text(), "10");
    EXPECT_FALSE(shown("Reader/Content"));
    EXPECT_TRUE(reader().BlockPreview());
    h.step();
    EXPECT_FALSE(reader().BlockPreview());
}

TEST_F(VirtualRevistaTest, ZonesAreIgnoredWhileBlocked) {
    buildDefault();
    reader().LoadPage(2);
    // With an argument BlockPreview sets the block, without one it reads it. Blocking works at
    // once, so the hover that follows is ignored.
    reader().BlockPreview(true);
    reader().HandleMouseEvent(&zone(0), MouseEventType::ENTER);
    EXPECT_FALSE(shown("Reader/PreviewFrame"));
    // Unblocking takes effect at the end of the frame.
    reader().BlockPreview(false);
    EXPECT_TRUE(reader().BlockPreview());
    h.step();
    EXPECT_FALSE(reader().BlockPreview());
}

TEST_F(VirtualRevistaTest, LateInitializedListenersAreCalledAtOnceAndOnce) {
    buildDefault();
    int calls = 0;
    // The reader was initialized during build, so this listener is called inside add, and later
    // frames must not call it again.
    reader().Initialized.add([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    h.runFrames(3);
    EXPECT_EQ(calls, 1);
}

// Page 9 is on spread 8-9, which has index 4. No spread contains page 31, so LoadPage returns
// false and the current spread is kept.
TEST_F(VirtualRevistaTest, LoadContentPageShowsTheEvenPage) {
    buildDefault();
    reader().LoadContentPage(9);
    EXPECT_EQ(reader().currentDefinitionIndex, 4);
    EXPECT_EQ(reader().LoadPage(31), false);
    EXPECT_EQ(reader().currentDefinitionIndex, 4);
}

TEST_F(VirtualRevistaTest, AMissingSpreadPictureLeavesTheRendererEmpty) {
    Layout layout;
    layout.spreads = spreadsUpTo(4);
    build(layout);  // no pictures written
    EXPECT_FALSE(reader().doublePageRenderer->sprite);
    // The result tells whether the spread exists, not whether its picture was found.
    EXPECT_TRUE(reader().LoadPage(4));
    EXPECT_EQ(h.logs().messages(engine::LogType::Error).size(), 0u);
}

}  // namespace
}  // namespace magazine_test
