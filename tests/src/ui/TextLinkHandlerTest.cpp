/*
 * Checks that clicking a rich-text link opens a web page when the link's id begins with the
 * handler's LinkID, and that other clicks open nothing. The fixture swaps the application's URL
 * handler for one that records addresses, so no browser is started. The scene tests build a text
 * with makeLinkedText, let pointWhere find a screen point with the wanted link lookup, click there
 * and look at the recorded addresses.
 */
#include "src/ui/TextLinkHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/core/Application.h"
#include "src/common/ProductSettings.h"

namespace ui_test {
namespace {

using NuvUtils::ProductSettings;
using NuvUtils::UI::TextLinkHandler;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TextLinkHandlerTest : public DialogTest {
  protected:
    TextLinkHandlerTest() {
        // Set before a handler exists, because a freshly constructed handler already carries a URL
        // built on this host.
        ProductSettings::Override("publisherWebSiteUrl", "https://www.nuv-publisher.example/");
        engine::Application::setOpenURLHandler(
            [this](const std::string& url) { opened.push_back(url); });
    }

    // A rich text with one link after some plain words, and its link handler.
    TextLinkHandler& makeLinkedText(const std::string& linkId) {
        auto& canvas = makeCanvasObject("Canvas");
        text = &makeText("Help", canvas);
        text->raycastTarget = true;
        text->fontSize = 40;
        text->text = "Ai nevoie de ajutor? <link=\"" + linkId + "\">Pagina de suport</link>";
        auto& handler = text->gameObject().AddComponent<TextLinkHandler>();
        h.step();
        return handler;
    }
    // A screen point over the text where the link lookup answers `wanted` (none: no link).
    std::optional<engine::Vector2> pointWhere(const std::optional<std::string>& wanted) const {
        const engine::Rect r = text->rectTransform().screenRect();
        // Scans from the top left, 2 units inside the edges and in steps of 4, and returns the
        // first match. Needs makeLinkedText first, since text is null until then.
        for (float y = r.yMax() - 2; y > r.y; y -= 4) {
            for (float x = r.x + 2; x < r.xMax(); x += 4) {
                if (text->linkAt({x, y}) == wanted) {
                    return engine::Vector2{x, y};
                }
            }
        }
        return std::nullopt;
    }

    // Belongs to the canvas built last; once that canvas is destroyed the pointer must not be used
    // until makeLinkedText sets it again.
    engine::ui::Text* text = nullptr;
    std::vector<std::string> opened;
};

TEST_F(TextLinkHandlerTest, DefaultsToTheSupportPageOnThePublishersHost) {
    TextLinkHandler handler;
    EXPECT_EQ(handler.LinkID, "SUPPORT_LINK_ID");
    EXPECT_EQ(handler.URL, "https://www.nuv-publisher.example/index.php?page=support#1");
}

TEST_F(TextLinkHandlerTest, LinksWhoseIdStartsWithTheLinkIdOpenThePage) {
    // The second id is LinkID plus a suffix, so it passes only if the handler compares the
    // beginning and not the whole id.
    for (const char* id : {"SUPPORT_LINK_ID", "SUPPORT_LINK_ID_footer"}) {
        opened.clear();
        makeLinkedText(id);
        auto onLink = pointWhere(std::string(id));
        ASSERT_TRUE(onLink) << id;
        h.click(*onLink);
        EXPECT_THAT(opened,
                    ElementsAre("https://www.nuv-publisher.example/index.php?page=support#1"))
            << id;
        // The next round builds another "Canvas"; removing this one at once leaves a single text
        // to be found and clicked.
        engine::DestroyImmediate(engine::GameObject::Find("Canvas"));
    }
}

TEST_F(TextLinkHandlerTest, ClicksBesideTheLinkOrOnOtherLinksOpenNothing) {
    makeLinkedText("SUPPORT_LINK_ID");
    auto beside = pointWhere(std::nullopt);
    ASSERT_TRUE(beside);
    h.click(*beside);
    EXPECT_THAT(opened, IsEmpty());
    engine::DestroyImmediate(engine::GameObject::Find("Canvas"));

    makeLinkedText("SUPPORT");  // shorter than the link id: no match
    auto onOther = pointWhere(std::string("SUPPORT"));
    ASSERT_TRUE(onOther);
    h.click(*onOther);
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(TextLinkHandlerTest, WithoutAWebHostTheLinkOnlyWarns) {
    // Replaces the fixture's host before the handler is made, so its URL comes out empty and the
    // click ends in a warning.
    ProductSettings::Override("publisherWebSiteUrl", std::nullopt);
    TextLinkHandler& handler = makeLinkedText("SUPPORT_LINK_ID");
    EXPECT_EQ(handler.URL, "");
    h.click(*pointWhere(std::string("SUPPORT_LINK_ID")));
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_TRUE(
        h.logs().contains(engine::LogType::Warning, "The link has no web address to open."));
}

}  // namespace
}  // namespace ui_test
