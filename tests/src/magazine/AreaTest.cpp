/*
 * Runs the magazine reader on small area files and checks how clickable areas are loaded, placed,
 * hovered and clicked. The fixture tests share one order: write the page's JSON, build the book,
 * load a page, then step a frame so the areas exist before they are looked up. Objects are found
 * by the name "ClickableArea_" plus the area's metadata, and that same metadata picks the picture
 * under revista1. The last three tests leave the fixture aside and call the metadata parser and
 * the name generator directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/ScreenLocator.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "src/common/Errors.h"
#include "src/magazine/ClickablePageArea.h"
#include "src/magazine/DrawnArea.h"
#include "src/magazine/VirtualBookMetadataGenerator.h"
#include "src/magazine/VirtualRevistAreas.h"
#include "tests/src/magazine/MagazineFixture.h"

namespace magazine_test {
namespace {

using NuvUtils::Interface::ClickablePageArea;

// The name goes in unescaped, so it must not hold quotes or backslashes. The position of 9, 9, 9
// differs from x and y on purpose: code that placed an area by it would miss the expected
// coordinates.
std::string areaJson(float x, float y, float width, float height, const std::string& name) {
    return R"({"Rect": {"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
           R"(, "width": )" + std::to_string(width) + R"(, "height": )" + std::to_string(height) +
           R"(, "position": {"x": 9, "y": 9, "z": 9}}, "Metadata": ")" + name + R"("})";
}

class AreaTest : public MagazineFixture {
  protected:
    void SetUp() override {
        writePicture("Draw/rect", 600, 600);
        // Areas whose metadata is 12_1 or 13_1 find these pictures. A test that needs a missing
        // picture has to use another name, such as 12_9.
        writePicture("revista1/12_1");
        writePicture("revista1/13_1");
    }
    // Call this after the area files are written. By the time it returns, the manager has already
    // tried to load page 0.
    void buildWithAreas() {
        Layout layout;
        layout.spreads = spreadsUpTo(20);
        layout.withAreas = true;
        writePictures(layout, {});
        build(layout);
        h.step();  // the first areas start
    }
    // Fetch the list again after a page change, because the change replaces the areas and pointers
    // from an earlier call no longer belong to the current spread.
    std::vector<ClickablePageArea*> areas() {
        return find("Areas")->GetComponent<DefaultAreaManager>()->PageAreas();
    }
    void hover(const std::string& path) {
        auto point = engine::ScreenLocator::locate(*find(path));
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(point);
        engine::Input::queue(
            {engine::InputEvent::Kind::MouseMove, *point, 0, engine::KeyCode::None});
        h.step();
    }
    // Ends a hover by moving the mouse to a point that must lie outside the areas under test.
    void hoverNowhere() {
        engine::Input::queue(
            {engine::InputEvent::Kind::MouseMove, {1, 1}, 0, engine::KeyCode::None});
        h.step();
    }
};

TEST_F(AreaTest, EachSpreadReadsTheFileOfItsEvenPage) {
    writeFile("areas/Page12.json", R"({"Areas": [)" + areaJson(-5, -2, 2, 1, "12_1") + "]}");
    buildWithAreas();
    // No file is written for page 0, so a missing file gives a warning and an empty list rather
    // than a failure.
    EXPECT_TRUE(h.logs().contains("[DefaultAreaManager]Loading metadata from page 0!"));
    EXPECT_TRUE(h.logs().contains("[DefaultAreaManager]areas/Page0.json not exits!"));
    EXPECT_TRUE(h.logs().contains(engine::LogType::Warning, "No metadata found for page 0"));
    EXPECT_TRUE(areas().empty());

    // Pages 12 and 13 share a spread, so typing either one must read Page12.json. The log is
    // cleared each round so that the second page cannot pass on the message left by the first.
    for (const std::string typed : {"12", "13"}) {
        h.logs().clear();
        field().onEndEdit.invoke(typed);
        h.step();
        EXPECT_TRUE(h.logs().contains("[DefaultAreaManager]Loading metadata from page 12!"))
            << typed;
        ASSERT_EQ(areas().size(), 1u) << typed;
    }
}

TEST_F(AreaTest, AnAreaIsPlacedAndSizedFromItsRectangle) {
    writeFile("areas/Page12.json", R"({"Areas": [)" + areaJson(-5, -2, 2, 1, "12_1") + "]}");
    buildWithAreas();
    reader().LoadPage(12);
    h.step();
    auto* object = find("ClickableArea_12_1");
    ASSERT_NE(object, nullptr);
    // The rectangle's x and y are its lower corner, while the object sits at the centre: -5 + 2 /
    // 2 = -4 and -2 + 1 / 2 = -1.5. The z stays 0 although the JSON position says 9.
    engine::Vector3 position = object->transform().position();
    EXPECT_FLOAT_EQ(position.x, -4);
    EXPECT_FLOAT_EQ(position.y, -1.5f);
    EXPECT_FLOAT_EQ(position.z, 0);
    auto* collider = object->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->size().x, 2);
    EXPECT_FLOAT_EQ(collider->size().y, 1);
    auto* area = object->GetComponent<ClickablePageArea>();
    ASSERT_TRUE(area->AreaRenderer);
    EXPECT_EQ(area->AreaRenderer->sortingLayerName(), "Default");
    EXPECT_EQ(area->AreaRenderer->sortingOrder, 1);
    EXPECT_EQ(area->AreaRenderer->color, engine::Color::clear());
    // The drawn size has to match the collider's 2 by 1, so that the tint covers just the part
    // that reacts to the mouse.
    engine::Bounds bounds = area->AreaRenderer->bounds();
    EXPECT_NEAR(bounds.size.x, 2, 1e-4);
    EXPECT_NEAR(bounds.size.y, 1, 1e-4);
}

TEST_F(AreaTest, APageChangeReplacesTheAreasAndAnEmptyListClearsThemQuietly) {
    writeFile("areas/Page12.json", R"({"Areas": [)" + areaJson(-5, -2, 2, 1, "12_1") + ", " +
                                       areaJson(3, 0, 2, 2, "13_1") + "]}");
    // An empty list is valid metadata, unlike a missing file, and the unknown key is ignored.
    writeFile("areas/Page14.json", R"({"Areas": [], "Extra": 1})");
    buildWithAreas();
    reader().LoadPage(12);
    h.step();
    ASSERT_EQ(areas().size(), 2u);
    EXPECT_EQ(areas()[1]->Metadata(), "13_1");
    // Building the book already logged a warning for page 0, which would spoil the count of zero
    // below.
    h.logs().clear();
    reader().LoadPage(14);
    h.step();
    EXPECT_TRUE(areas().empty());
    EXPECT_EQ(find("ClickableArea_12_1"), nullptr);
    EXPECT_EQ(h.logs().messages(engine::LogType::Warning).size(), 0u);
}

TEST_F(AreaTest, BrokenMetadataLeavesTheSpreadWithoutAreas) {
    writeFile("areas/Page12.json", R"({"Areas": [)" + areaJson(-5, -2, 2, 1, "12_1") + "]}");
    writeFile("areas/Page14.json", "null");
    writeFile("areas/Page16.json", "{not json");
    writeFile("areas/Page18.json", R"({"Areas": "nope"})");
    buildWithAreas();
    struct Case {
        int page;
        std::string message;
    };
    // The text null parses but yields no metadata, which is logged as an error. Page 16 is not
    // JSON and page 18 has a string where the list belongs; each of these ends in one logged
    // exception.
    const std::vector<Case> cases = {
        {14, "[DefaultAreaManager]Could not load metadata from page 14"},
        {16, ""},
        {18, ""},
    };
    for (const Case& c : cases) {
        // Going back to page 12 puts one area on the spread, so the later empty check proves that
        // a failed load removes the old areas.
        reader().LoadPage(12);
        h.step();
        ASSERT_EQ(areas().size(), 1u);
        h.logs().clear();
        reader().LoadPage(c.page);
        h.step();
        EXPECT_TRUE(areas().empty()) << c.page;
        if (!c.message.empty()) {
            EXPECT_TRUE(h.logs().contains(engine::LogType::Error, c.message));
        } else {
            EXPECT_EQ(h.logs().messages(engine::LogType::Exception).size(), 1u) << c.page;
        }
    }
}

TEST_F(AreaTest, HoverTintsOneFrameAfterEnterAndReportsEveryProcessedFrame) {
    writeFile("areas/Page12.json", R"({"Areas": [)" + areaJson(-5, -2, 2, 1, "12_1") + "]}");
    buildWithAreas();
    reader().LoadPage(12);
    h.step();
    ClickablePageArea* area = areas().at(0);
    int overs = 0;
    int exits = 0;
    area->OnAreaOver.add([&](const std::string&) { ++overs; });
    area->OnAreaExit.add([&] { ++exits; });

    // The first frame over the area only registers the enter; tint and event come with the next
    // one.
    hover("ClickableArea_12_1");  // ENTER
    EXPECT_EQ(area->AreaRenderer->color, engine::Color::clear());
    EXPECT_EQ(overs, 0);
    hover("ClickableArea_12_1");
    EXPECT_EQ(area->AreaRenderer->color, area->OverlayColorVector);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(shown("Reader/PreviewFrame"));
    EXPECT_EQ(reader().previewImage->sprite,
              engine::Resources::TryLoad<engine::Sprite>("revista1/12_1"));
    // The over event repeats while the mouse rests: one report so far plus three frames makes 4.
    h.runFrames(3);
    EXPECT_EQ(overs, 4);
    hoverNowhere();
    // The extra frames show that the exit is reported once, not on each frame spent outside.
    h.runFrames(2);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(area->AreaRenderer->color, engine::Color::clear());
    EXPECT_FALSE(shown("Reader/PreviewFrame"));
}

TEST_F(AreaTest, OverriddenAreasTintWithoutEvents) {
    writeFile("areas/Page12.json", R"({"Areas": [)" + areaJson(-5, -2, 2, 1, "12_1") + "]}");
    buildWithAreas();
    reader().LoadPage(12);
    h.step();
    ClickablePageArea* area = areas().at(0);
    area->OverrideMouseEvents = true;
    // One counter serves both events, so zero at the end rules out over and click together.
    int events = 0;
    area->OnAreaOver.add([&](const std::string&) { ++events; });
    area->OnAreaClick.add([&](const std::string&) { ++events; });
    hover("ClickableArea_12_1");
    // The second hover is the frame that would normally raise the over event, so without it the
    // zero count would say nothing about hovering.
    hover("ClickableArea_12_1");
    EXPECT_EQ(area->AreaRenderer->color, area->OverlayColorVector);
    ASSERT_TRUE(h.clickObject("ClickableArea_12_1"));
    EXPECT_EQ(events, 0);
}

TEST_F(AreaTest, AClickShowsThePictureAndStopsCaptureUntilTheDetailCloses) {
    writeFile("areas/Page12.json", R"({"Areas": [)" + areaJson(-5, -2, 2, 1, "12_1") + ", " +
                                       areaJson(3, 0, 2, 2, "13_1") + "]}");
    buildWithAreas();
    reader().LoadPage(12);
    h.step();
    ASSERT_TRUE(h.clickObject("ClickableArea_13_1"));
    EXPECT_TRUE(shown("Reader/Detail"));
    EXPECT_EQ(reader().detailView->sprite,
              engine::Resources::TryLoad<engine::Sprite>("revista1/13_1"));
    EXPECT_FALSE(shown("CloseButton"));
    EXPECT_FALSE(shown("Reader/PageNumber"));
    EXPECT_FALSE(shown("Reader/PreviewFrame"));
    // Clicking one area turns capture off and clears the tint on both areas of the spread, not
    // just on the clicked one.
    for (ClickablePageArea* area : areas()) {
        EXPECT_FALSE(area->CaptureEvents);
        EXPECT_EQ(area->AreaRenderer->color, engine::Color::clear());
    }
    int clicks = 0;
    areas()[0]->OnAreaClick.add([&](const std::string&) { ++clicks; });
    // The click still reaches the object, but with capture off it raises no event.
    ASSERT_TRUE(h.clickObject("ClickableArea_12_1"));
    EXPECT_EQ(clicks, 0);

    ASSERT_TRUE(h.clickObject("Reader/Detail/Back"));
    EXPECT_FALSE(shown("Reader/Detail"));
    EXPECT_TRUE(shown("CloseButton"));
    EXPECT_TRUE(shown("Reader/PageNumber"));
    // The page has not changed, so the listener added above is still attached and counts this
    // click once capture is back.
    ASSERT_TRUE(h.clickObject("ClickableArea_12_1"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(AreaTest, AMissingAreaPictureShowsNothing) {
    writeFile("areas/Page12.json", R"({"Areas": [)" + areaJson(-5, -2, 2, 1, "12_9") + "]}");
    buildWithAreas();
    reader().LoadPage(12);
    h.step();
    ASSERT_TRUE(h.clickObject("ClickableArea_12_9"));
    // The detail view opens even though no picture exists for 12_9; it just has no sprite.
    EXPECT_TRUE(shown("Reader/Detail"));
    EXPECT_FALSE(reader().detailView->sprite);
}

TEST(AreaMetadata, ReadsTheListedKeysAndIgnoresOthers) {
    auto areas = NuvUtils::Interface::VirtualRevistAreas::Parse(
        R"({"Areas": [{"Rect": {"x": 1.5, "y": -2, "width": 3, "height": 4,
             "position": {"x": 7, "y": 8, "z": 9}}, "Metadata": "2_1", "Other": true}],
            "Version": 3})");
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->Areas().size(), 1u);
    const auto& area = areas->Areas()[0];
    EXPECT_EQ(area.Metadata(), "2_1");
    EXPECT_FLOAT_EQ(area.Rect().x, 1.5f);
    EXPECT_FLOAT_EQ(area.Rect().y, -2);
    EXPECT_FLOAT_EQ(area.Rect().width, 3);
    EXPECT_FLOAT_EQ(area.Rect().height, 4);
    EXPECT_FLOAT_EQ(area.Rect().position.z, 9);
    // The text null gives an empty result without throwing, while malformed text throws. Callers
    // have to handle both outcomes.
    EXPECT_FALSE(NuvUtils::Interface::VirtualRevistAreas::Parse("null"));
    EXPECT_THROW(NuvUtils::Interface::VirtualRevistAreas::Parse("[1"), NuvUtils::FormatError);
}

TEST(AreaMetadata, EveryUnreadableDocumentIsAFormatError) {
    // The texts break at different depths: cut-off or empty input, a wrong top-level type, a
    // number too large for a double, a string as a coordinate, and a number as an area. Each must
    // surface as the same exception type, so callers need to catch only that one.
    const std::vector<std::string> texts = {
        "[1",
        "",
        "\"text\"",
        // A number beyond a double's range, as a fuzzed metadata file held it.
        "{\n  \"Areaeight\": 1,\n  \"x\": {\n  \"Areas\": [\n222222222222222e22252z9",
        R"({"Areas": [{"Rect": {"x": -1e400}}]})",
        R"({"Areas": [{"Rect": {"x": "1"}}]})",
        R"({"Areas": [7]})",
    };
    for (const std::string& text : texts) {
        EXPECT_THROW(NuvUtils::Interface::VirtualRevistAreas::Parse(text), NuvUtils::FormatError)
            << text;
    }
}

TEST(MetadataGenerator, NamesAreasByPageAndIndex) {
    engine::testing::Harness h;
    auto& object = GameObject::Create("Drawn");
    auto& area = object.AddComponent<NuvUtils::Interface::DrawnArea>();
    NuvUtils::Interface::VirtualBookMetadataGenerator generator;
    // The sign of the rectangle's x picks the page, and the index is counted from one in the name:
    // x = 2 is right of the middle, so page 12 with index 1 becomes 13_2, while x = -4 with index
    // 0 stays 12_1.
    area.areaRect({2, 1, 3, 2});
    EXPECT_EQ(generator.Generate(area, 12, 1), "13_2");
    area.areaRect({-4, 1, 3, 2});
    EXPECT_EQ(generator.Generate(area, 12, 0), "12_1");
    area.areaRect({0, 1, 3, 2});  // the middle belongs to the left page
    EXPECT_EQ(generator.Generate(area, 12, 2), "12_3");
}

}  // namespace
}  // namespace magazine_test
