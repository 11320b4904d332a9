/*
 * Runs the dialogs as their prefabs define them, so it covers the wiring stored in the content and
 * not just the code. The fixture points the harness at the real content directory, and place loads
 * a prefab, copies it into the scene and hands back the component on its root. The tests then
 * click objects by their path in the prefab, so renaming or moving one of those objects breaks
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Slider.h"
#include "src/data/ProductFileNames.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/ui/MessageBox.h"
#include "src/ui/SettingsCanvas.h"

namespace ui_test {
namespace {

using NuvUtils::UI::InterfaceCanvasElement;
using NuvUtils::UI::MessageBox;
using NuvUtils::UI::MessageBoxButton;
using NuvUtils::UI::MessageBoxType;
using NuvUtils::UI::SettingsCanvas;
using ::testing::ElementsAre;

// The content directory comes from NUV_SOURCE_DIR, or from the working directory if that is unset.
// The null check is needed because a string cannot be made from a null pointer.
engine::testing::Harness::Options productContent() {
    engine::testing::Harness::Options options;
    const char* source = std::getenv("NUV_SOURCE_DIR");
    options.contentDir = std::string(source ? source : ".") + "/content";
    return options;
}

// The sample product's dialog prefabs, placed in a scene as the menu places them.
class ProductPrefabsTest : public DialogTest {
  protected:
    // The harness is built by the base class, so the content directory has to be passed up through
    // its constructor.
    ProductPrefabsTest() : DialogTest(productContent()) {}

    // T has to sit on the prefab's root object, since children are not searched. The copy belongs
    // to the scene, so the reference stays good until that object is destroyed.
    template <typename T>
    T& place(const std::string& prefab) {
        auto loaded = engine::Resources::Load<engine::Prefab>(prefab);
        // A fatal ASSERT is not possible here: it returns without a value, and this function has
        // to return a reference.
        EXPECT_TRUE(loaded) << prefab;
        engine::GameObject& copy = engine::Instantiate(loaded->root());
        // Lets the copy live through one frame before the test uses it.
        h.step();
        return *copy.GetComponent<T>();
    }
};

// Asks two questions in a row on the same copy, first a timed one and then a plain notice.
TEST_F(ProductPrefabsTest, MessageBoxAsksAndAnswers) {
    auto& box = place<MessageBox>("prefabs/MessageBox");
    EXPECT_FALSE(box.canvas->enabled()) << "hidden until asked";
    box.Activate(MessageBoxType::YES_NO_TIMEOUT,
                 "Dorești să păstrezi această rezoluție?\r\nÎn %T% secunde vei reveni la "
                 "rezoluția anterioară.",
                 15);
    std::vector<MessageBoxButton> answers;
    box.MessageBoxButtonPressed.add([&](MessageBoxButton b) { answers.push_back(b); });
    EXPECT_EQ(box.textField->text,
              "Dorești să păstrezi această rezoluție?\r\nÎn 15 secunde vei reveni la rezoluția "
              "anterioară.");
    // A hidden button cannot be clicked, which clickObject reports by returning false.
    EXPECT_FALSE(h.clickObject("MessageBox/Panel/OK")) << "no OK on a question";

    ASSERT_TRUE(h.clickObject("MessageBox/Panel/Yes"));
    h.step();
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::YES));
    EXPECT_FALSE(box.canvas->enabled());

    box.Activate(MessageBoxType::OK, "Vă rugăm să reporniți aplicația.", 0);
    // Added again because the second Activate cleared the listeners. The answers gather in one
    // list, so a leftover first listener would show as a second OK.
    box.MessageBoxButtonPressed.add([&](MessageBoxButton b) { answers.push_back(b); });
    ASSERT_TRUE(h.clickObject("MessageBox/Panel/OK"));
    h.step();
    EXPECT_THAT(answers, ElementsAre(MessageBoxButton::YES, MessageBoxButton::OK));
}

// Walks through the panel on a phone: open, change some settings, apply, and check what reached
// the store.
TEST_F(ProductPrefabsTest, SettingsPanelShowsAndAppliesTheSettings) {
    // Platform, file names and quality levels are in place before the store and the panel are set
    // up, so both start from these values.
    engine::Application::overridePlatform(engine::Platform::Android);
    NuvUtils::Data::ProductFileNames::provide([] { return std::string("NuvMagazine"); },
                                              [] { return std::string("nuv_settings"); });
    engine::QualitySettings::setNames({"Very Low", "Low", "Medium", "High"}, 3);
    auto& store = NuvUtils::Data::SaveDataManager::getInstance();
    NuvUtils::Data::SettingsFactory::SetSettingsReference(store);
    store.sfxVolume(0.5f);

    auto& panel = place<SettingsCanvas>("prefabs/SettingsCanvas");
    int closes = 0;
    panel.ElementClosed.add([&](InterfaceCanvasElement&) { ++closes; });
    panel.Activate();
    // The panel warns about widgets it misses, so an empty list means the prefab has its
    // references set.
    EXPECT_TRUE(h.logs().messages(engine::LogType::Warning).empty());
    // On this platform music, the progress reset and the Windows picker are switched off, and a
    // lookup does not find them.
    EXPECT_EQ(engine::GameObject::Find("SettingsCanvas/Panel/Rows/Music"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SettingsCanvas/Panel/ResetProgress"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SettingsCanvas/Panel/Rows/VideoOptions/WindowsApi"),
              nullptr);
    EXPECT_EQ(panel.QualityTextOption->TextOption(), "High");
    EXPECT_FLOAT_EQ(panel.SFXVolumeSlider->value(), 0.5f);

    // One step back from "High", index 3, so level 2 is expected in the store after Apply.
    ASSERT_TRUE(h.clickObject("SettingsCanvas/Panel/Rows/Quality/Left"));
    ASSERT_TRUE(h.clickObject("SettingsCanvas/Panel/Rows/VideoOptions/AndroidApi/Right"));
    EXPECT_EQ(panel.AndroidVideoAPISelector->TextOption(), "MediaPlayer");
    // A click halfway along a slider sets about 0.5; the comparison below allows 0.02 because the
    // value comes from a pixel position.
    ASSERT_TRUE(h.clickObject("SettingsCanvas/Panel/Rows/Voice/Slider"));  // the middle
    ASSERT_TRUE(h.clickObject("SettingsCanvas/Panel/Apply"));
    // Apply closes the panel a tenth of a second later, so 0.2 seconds is enough to see it.
    h.runFor(0.2f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(store.QualityLevel(), 2);
    EXPECT_EQ(store.AndroidVideoAPI(), NuvUtils::Data::AndroidVideoAPI::MEDIA_PLAYER);
    EXPECT_NEAR(store.voiceVolume(), 0.5f, 0.02f);
    // Untouched in this test, so it has to come back from its slider as it was stored.
    EXPECT_FLOAT_EQ(store.sfxVolume(), 0.5f);

    panel.Activate();
    // The Close button takes effect at once, so the count rises without running any time.
    ASSERT_TRUE(h.clickObject("SettingsCanvas/Panel/Close"));
    EXPECT_EQ(closes, 2);
}

TEST_F(ProductPrefabsTest, SettingsPanelLinksToTheSupportPage) {
    std::vector<std::string> opened;
    // Collects the addresses in place of opening them, which also keeps the test from starting a
    // browser.
    engine::Application::setOpenURLHandler([&](const std::string& url) { opened.push_back(url); });
    auto& panel = place<SettingsCanvas>("prefabs/SettingsCanvas");
    panel.Activate();
    auto* support = engine::GameObject::Find("SettingsCanvas/Panel/Support");
    ASSERT_TRUE(support);
    auto* text = support->GetComponent<engine::ui::Text>();
    // Where the link lies depends on the laid-out text, so the layout is brought up to date before
    // the position is read.
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Rect r = text->rectTransform().screenRect();
    std::optional<engine::Vector2> onLink;
    // Walks along the middle of the text in steps of 4 pixels and stops at the first point that
    // lies on a link. This works wherever the link starts in the line, as long as it crosses the
    // middle height.
    for (float x = r.x; x < r.xMax() && !onLink; x += 4) {
        if (text->linkAt({x, r.center().y})) {
            onLink = engine::Vector2{x, r.center().y};
        }
    }
    ASSERT_TRUE(onLink);
    h.click(*onLink);
    EXPECT_THAT(opened, ElementsAre("https://www.nuv-publisher.example/index.php?page=support#1"));
}

}  // namespace
}  // namespace ui_test
