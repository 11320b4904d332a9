/*
 * Checks a message box that builds its whole interface in code when Show is called. Each test
 * creates a box, shows it with buttons that record their presses, then looks up the built objects
 * by path or reads the box's own fields. Paths start at the object name FallbackMessageBox, so
 * tests that show several boxes in a loop destroy each one before the next. Frames are stepped
 * where the box has to react to a screen change, a click or a rival canvas.
 */
#include "src/ui/FallbackMessageBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/render/Font.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Toggle.h"
#include "src/common/Errors.h"

namespace ui_test {
namespace {

using NuvUtils::ArgumentError;
using NuvUtils::InvalidOperationError;
using NuvUtils::UI::FallbackMessageBox;
using ButtonOption = NuvUtils::UI::FallbackMessageBox::ButtonOption;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Allowed difference for sizes in canvas units; anchors are fractions of the screen and are
// compared to 1e-4 instead.
constexpr float kTolerance = 0.01f;

class FallbackMessageBoxTest : public DialogTest {
  protected:
    // A button whose press is recorded with the check box state.
    ButtonOption recorded(const std::string& label) {
        // The label is captured by value because the handler runs long after this call has
        // returned. The fixture is captured by pointer, which holds as long as the box is not
        // pressed after the test ends.
        return ButtonOption(label, [this, label](bool on) {
            presses.push_back(label + (on ? " ticked" : " unticked"));
        });
    }
    // Gives null when nothing lies at that path, which some tests use to prove that a part was not
    // built.
    static engine::GameObject* find(const std::string& path) {
        return engine::GameObject::Find("FallbackMessageBox/" + path);
    }
    // Reads the width each button asks for from its layout element, so no layout pass is needed
    // first. The box must already be shown, since the row does not exist before that.
    static std::vector<float> buttonWidths() {
        std::vector<float> widths;
        engine::GameObject* row = find("Overlay/Dialog/Buttons");
        for (const auto& child : row->children()) {
            widths.push_back(child->GetComponent<engine::ui::LayoutElement>()->preferredWidth());
        }
        return widths;
    }

    std::vector<std::string> presses;
};

// A refused Show has to fail before it changes anything: the box stays unshown, has no children
// and no canvas.
TEST_F(FallbackMessageBoxTest, RefusedShowsBuildNothing) {
    using Buttons = std::vector<std::optional<ButtonOption>>;
    struct Case {
        const char* what;
        Buttons buttons;
        std::string error;
    };
    // The second case puts a good button ahead of the missing one, so the whole list has to be
    // checked before building starts.
    for (const Case& c : {Case{"no buttons", Buttons{}, "buttons: Provide at least one button."},
                          Case{"a missing button", Buttons{recorded("OK"), std::nullopt},
                               "buttons: Button options cannot be null."}}) {
        FallbackMessageBox& box = FallbackMessageBox::Create();
        try {
            box.Show("Mesaj", c.buttons, "Nu mai afișa acest mesaj!");
            ADD_FAILURE() << c.what << " was shown";
        } catch (const ArgumentError& e) {
            // Name and text are joined so that one comparison covers both the parameter at fault
            // and the message.
            EXPECT_EQ(e.paramName() + ": " + e.what(), c.error) << c.what;
        }
        EXPECT_FALSE(box.isShown) << c.what;
        EXPECT_TRUE(box.gameObject().children().empty()) << c.what;
        EXPECT_FALSE(box.canvas) << c.what;
        engine::DestroyImmediate(&box.gameObject());
    }

    try {
        // An empty label is refused by the option itself, before any box is involved.
        ButtonOption("", [](bool) {});
        ADD_FAILURE() << "an empty label was accepted";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.paramName(), "label");
        EXPECT_STREQ(e.what(), "A button label is required.");
    }
}

// A box is good for one message: a second Show throws and leaves the first message in place.
TEST_F(FallbackMessageBoxTest, ShowsOnlyOnce) {
    FallbackMessageBox& box = FallbackMessageBox::Create();
    EXPECT_FALSE(box.isShown);
    EXPECT_FALSE(box.canvas) << "nothing is visible before Show";
    box.Show("Primul", recorded("OK"));
    EXPECT_TRUE(box.isShown);
    // Counted before the second call, so a second interface added ahead of the exception would
    // show up as extra children.
    const size_t built = box.gameObject().children().size();
    try {
        box.Show("Al doilea", recorded("OK"));
        ADD_FAILURE() << "shown twice";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "This FallbackMessageBox has already been shown.");
    }
    EXPECT_EQ(box.gameObject().children().size(), built);
    EXPECT_EQ(find("Overlay/Dialog/MessageViewport/MessageContent/Message")
                  ->GetComponent<engine::ui::Text>()
                  ->text,
              "Primul");
}

// Pins down the constants of the look: canvas order, scaling, colours, font size and the object
// paths the other tests rely on.
TEST_F(FallbackMessageBoxTest, BuildsItsInterfaceWithTheFixedLook) {
    FallbackMessageBox& box = FallbackMessageBox::Create();
    box.Show("Mesaj lung", recorded("OK"), "Nu mai afișa acest mesaj!");

    EXPECT_EQ(box.canvas->renderMode, engine::ui::RenderMode::ScreenSpaceOverlay);
    // 32767 is the largest signed 16-bit value, which leaves no higher order for another canvas on
    // the same layer.
    EXPECT_EQ(box.canvas->sortingOrder, 32767);
    auto* scaler = box.GetComponent<engine::ui::CanvasScaler>();
    ASSERT_TRUE(scaler);
    EXPECT_EQ(scaler->uiScaleMode, engine::ui::ScaleMode::ScaleWithScreenSize);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.x, 1024);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 720);
    // With a match value of 0 the scale follows the width alone. The canvas is therefore 1024
    // units wide on every screen, and its height varies: 2048 x 1536 has scale 2 and gives 1024 x
    // 768 units.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);

    EXPECT_EQ(find("Overlay")->GetComponent<engine::ui::Image>()->color,
              (engine::Color{0, 0, 0, 0.62f}));
    EXPECT_EQ(find("Overlay/Dialog")->GetComponent<engine::ui::Image>()->color,
              (engine::Color{0.15f, 0.15f, 0.17f, 1}));
    auto* message = find("Overlay/Dialog/MessageViewport/MessageContent/Message")
                        ->GetComponent<engine::ui::Text>();
    EXPECT_EQ(message->fontSize, 22);
    EXPECT_EQ(message->color, engine::Color::white());
    // Markup in a message is shown as written, not interpreted.
    EXPECT_FALSE(message->supportRichText);
    ASSERT_TRUE(message->font);
    EXPECT_EQ(message->font, engine::Font::defaultFont());
    // The tick is drawn from two strokes, so it needs no sprite or special character.
    EXPECT_TRUE(find("Overlay/Dialog/Toggle/Checkbox/Checkmark/CheckShortStroke"));
    EXPECT_TRUE(find("Overlay/Dialog/Toggle/Checkbox/Checkmark/CheckLongStroke"));
    EXPECT_EQ(find("Overlay/Dialog/Toggle/Label")->GetComponent<engine::ui::Text>()->text,
              "Nu mai afișa acest mesaj!");
    EXPECT_FALSE(box.IsToggleOn()) << "starts unticked";
    EXPECT_EQ(find("Overlay/Dialog/Buttons/Button/Label")->GetComponent<engine::ui::Text>()->text,
              "OK");
}

// The dialog takes 90% of the safe area's width and 82% of its height, measured in canvas units,
// and is then kept within limits. For 2048 x 1536 the canvas is 1024 x 768, which gives 921.6 x
// 629.76. With the notch, 1800 of 2000 pixels are 921.6 units, and 90% of that is 829.44. The
// anchor is the safe area's centre as a share of the screen: (200 + 900) / 2000 = 0.55.
TEST_F(FallbackMessageBoxTest, DialogFollowsTheScreenAndItsSafeArea) {
    struct Case {
        int width, height;
        engine::Rect safe;
        float anchorX, anchorY, dialogWidth, dialogHeight;
    };
    for (const Case& c : {
             Case{2048, 1536, {0, 0, 2048, 1536}, 0.5f, 0.5f, 921.6f, 629.76f},
             Case{640, 360, {0, 0, 640, 360}, 0.5f, 0.5f, 921.6f, 472.32f},
             // A notch on the left: the dialog centres on what is left of the screen.
             Case{2000, 1000, {200, 0, 1800, 1000}, 0.55f, 0.5f, 829.44f, 419.84f},
             // Very flat: the height stops at its minimum.
             Case{2400, 400, {0, 0, 2400, 400}, 0.5f, 0.5f, 921.6f, 240},
             // A safe area wider than the screen says: the width stops at its maximum.
             Case{1024, 720, {-100, 0, 1224, 720}, 0.5f, 0.5f, 960, 590.4f},
         }) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Both screen values are set before Show, because the first layout is checked without
        // stepping a frame. The flat case gives 400 / 2.34375 x 0.82 = 139.9 units, raised to 240;
        // the wide one gives 1224 x 0.9 = 1101.6, cut to 960.
        engine::Screen::setSize(c.width, c.height);
        engine::Screen::setSafeArea(c.safe);
        FallbackMessageBox& box = FallbackMessageBox::Create();
        box.Show("Mesaj", recorded("OK"));
        EXPECT_NEAR(box.dialogRect->anchorMin().x, c.anchorX, 1e-4);
        EXPECT_NEAR(box.dialogRect->anchorMin().y, c.anchorY, 1e-4);
        // Equal anchors make a point, so sizeDelta is the dialog's real size and not an offset
        // from a stretched parent.
        EXPECT_EQ(box.dialogRect->anchorMin(), box.dialogRect->anchorMax());
        EXPECT_NEAR(box.dialogRect->sizeDelta().x, c.dialogWidth, kTolerance);
        EXPECT_NEAR(box.dialogRect->sizeDelta().y, c.dialogHeight, kTolerance);
        // The box remembers the screen it was laid out for, the size as floats and the safe area
        // as a rectangle.
        EXPECT_FLOAT_EQ(box.lastScreenWidth, static_cast<float>(c.width));
        EXPECT_EQ(box.lastSafeArea, c.safe);
        engine::DestroyImmediate(&box.gameObject());
    }
}

// An open box lays itself out again within one frame of a change to the screen or its safe area.
TEST_F(FallbackMessageBoxTest, LaterScreenChangesAreFollowed) {
    engine::Screen::setSize(2048, 1536);
    engine::Screen::setSafeArea({0, 0, 2048, 1536});
    FallbackMessageBox& box = FallbackMessageBox::Create();
    box.Show("Mesaj", recorded("OK"));
    h.step();
    // Only the safe area shrinks here, from 1536 to 1336 pixels. Its centre moves to 668, and the
    // height becomes 1336 / 2 x 0.82 = 547.76 units.
    engine::Screen::setSafeArea({0, 0, 2048, 1336});
    h.step();
    EXPECT_NEAR(box.dialogRect->anchorMin().y, 668.0f / 1536, 1e-4);
    EXPECT_NEAR(box.dialogRect->sizeDelta().y, 547.76f, kTolerance);
    // Size and safe area change together before the step, so the box sees one consistent screen:
    // 1024 x 720 at scale 1 gives 921.6 x 590.4.
    engine::Screen::setSize(1024, 720);
    engine::Screen::setSafeArea({0, 0, 1024, 720});
    h.step();
    EXPECT_NEAR(box.dialogRect->sizeDelta().x, 921.6f, kTolerance);
    EXPECT_NEAR(box.dialogRect->sizeDelta().y, 590.4f, kTolerance);
}

// Sixty lines do not fit the dialog, so the message has to scroll while the check box and the
// button keep their places inside it.
TEST_F(FallbackMessageBoxTest, LongMessageScrollsInsideTheDialogAndTheButtonsStayVisible) {
    std::string message;
    for (int i = 1; i <= 60; ++i) {
        message += "Rândul " + std::to_string(i) + " al mesajului.\n";
    }
    FallbackMessageBox& box = FallbackMessageBox::Create();
    box.Show(message, recorded("OK"), "Nu mai afișa acest mesaj!");
    h.step();
    // Rectangles are read straight afterwards, so the layout is forced to be up to date first.
    engine::ui::Canvas::ForceUpdateCanvases();
    auto rectOf = [](const std::string& path) {
        return engine::ui::RectTransform::Ensure(*find(path)).screenRect();
    };
    const engine::Rect dialog = rectOf("Overlay/Dialog");
    const engine::Rect viewport = rectOf("Overlay/Dialog/MessageViewport");
    const engine::Rect content = rectOf("Overlay/Dialog/MessageViewport/MessageContent");
    // Each part has to lie between the dialog's lower and upper edge and have some height, so one
    // squeezed flat by the long text would fail too.
    for (const char* part : {"Overlay/Dialog/MessageViewport", "Overlay/Dialog/Toggle",
                             "Overlay/Dialog/Buttons/Button"}) {
        const engine::Rect r = rectOf(part);
        EXPECT_GE(r.y, dialog.y) << part;
        EXPECT_LE(r.yMax(), dialog.yMax() + kTolerance) << part;
        EXPECT_GT(r.height, 0) << part;
    }
    EXPECT_GT(content.height, viewport.height * 2) << "the message is longer than its view";
    // Screen y grows upwards here: equal upper edges mean the first line is in view, and equal
    // lower edges, checked below, mean the last line is.
    EXPECT_NEAR(content.yMax(), viewport.yMax(), kTolerance) << "it starts at its first line";

    auto* scroll = find("Overlay/Dialog/MessageViewport")->GetComponent<engine::ui::ScrollRect>();
    // A normalized position of 0 is the bottom of the scroll range; the layout must be refreshed
    // again before the content's new place can be read.
    scroll->verticalNormalizedPosition(0);
    engine::ui::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(rectOf("Overlay/Dialog/MessageViewport/MessageContent").y, viewport.y, 0.5f)
        << "scrolled to its last line";
    EXPECT_FALSE(scroll->horizontal);
}

// A button follows its label between a minimum of 90 and an upper limit, and that limit drops when
// several buttons have to share the row.
TEST_F(FallbackMessageBoxTest, ButtonWidthsFollowTheirLabelsWithinTheirShare) {
    struct Case {
        std::vector<std::string> labels;
        std::vector<float> widths;
    };
    const std::string longLabel(60, 'a');
    for (const Case& c : {
             // "OK" is raised to the minimum of 90, the second label sets its own width of 127,
             // and sixty letters stop at 360. With three buttons the limit is 273.333, a third of
             // 820, while the short "Da" between the long ones still takes 90.
             Case{{"OK"}, {90}},
             Case{{"Am înțeles!"}, {127}},
             Case{{longLabel}, {360}},
             Case{{longLabel, "Da", longLabel}, {273.333f, 90, 273.333f}},
         }) {
        FallbackMessageBox& box = FallbackMessageBox::Create();
        std::vector<std::optional<ButtonOption>> buttons;
        for (const auto& label : c.labels) {
            buttons.emplace_back(recorded(label));
        }
        box.Show("Mesaj", buttons);
        std::vector<float> widths = buttonWidths();
        ASSERT_EQ(widths.size(), c.widths.size());
        for (size_t i = 0; i < widths.size(); ++i) {
            EXPECT_NEAR(widths[i], c.widths[i], kTolerance) << c.labels[i];
        }
        // Without this the next round's path lookup could find the row of the previous box.
        engine::DestroyImmediate(&box.gameObject());
    }
}

// The check box state is read when a button is pressed and handed to that button's handler alone;
// the box then removes itself.
TEST_F(FallbackMessageBoxTest, PressHandsTheCheckBoxStateToThatButtonAndRemovesTheBox) {
    FallbackMessageBox& box = FallbackMessageBox::Create();
    box.Show("Am detectat o EROARE persistentă.", recorded("Am înțeles!"), recorded("Mai târziu"),
             "Nu mai afișa acest mesaj!");
    h.step();
    ASSERT_TRUE(h.clickObject("FallbackMessageBox/Overlay/Dialog/Toggle/Checkbox"));
    EXPECT_TRUE(box.IsToggleOn());
    // The check mark exists even while unticked, so its opacity and not its presence tells whether
    // it shows.
    EXPECT_EQ(box.toggle->graphic->subtreeAlpha(), 1) << "the tick shows";

    // Taken by its position in the row, which follows the order of the buttons passed to Show.
    engine::GameObject* second = find("Overlay/Dialog/Buttons")->children()[1].get();
    auto centre = engine::ui::RectTransform::Ensure(*second).screenCenter();
    // The centre is optional, so it is checked before it is dereferenced.
    ASSERT_TRUE(centre);
    h.pointerDown(*centre);
    h.pointerUp(*centre);  // the click; the box is removed at the end of this frame
    EXPECT_THAT(presses, ElementsAre("Mai târziu ticked"));
    EXPECT_EQ(engine::GameObject::Find("FallbackMessageBox"), nullptr);
}

// An empty toggle text leaves out the check box altogether, and the state then counts as unticked
// for both IsToggleOn and the handler.
TEST_F(FallbackMessageBoxTest, WithoutToggleTextThereIsNoCheckBox) {
    FallbackMessageBox& box = FallbackMessageBox::Create();
    box.Show("Mesaj", recorded("OK"), "");
    EXPECT_EQ(find("Overlay/Dialog/Toggle"), nullptr);
    EXPECT_FALSE(box.toggle);
    EXPECT_FALSE(box.IsToggleOn());
    h.step();
    ASSERT_TRUE(h.clickObject("FallbackMessageBox/Overlay/Dialog/Buttons/Button"));
    EXPECT_THAT(presses, ElementsAre("OK unticked"));
}

// The overlay covers the screen, so clicks that miss the box's button reach neither the scene nor
// a handler.
TEST_F(FallbackMessageBoxTest, OverlayKeepsThePointerFromTheSceneBelow) {
    auto& scene = makeCanvasObject("Scene");
    auto& below = makeButton("Below", scene, {0, 0});
    int belowClicks = 0;
    below.onClick.add([&] { ++belowClicks; });
    FallbackMessageBox::Create().Show("Mesaj", recorded("OK"));
    h.step();
    // The middle of the screen, exactly where the scene's own button lies.
    h.click({960, 540});
    // At scale 1.875 the dialog is 1728 x 885.6 pixels and starts at about (96, 97), so this point
    // falls just inside its corner.
    h.click({100, 100});
    EXPECT_EQ(belowClicks, 0);
    EXPECT_THAT(presses, IsEmpty());
}

// Buttons need an event system to receive clicks. Show adds one with an input module if the scene
// has none, and otherwise uses the existing one.
TEST_F(FallbackMessageBoxTest, MakesAnEventSystemOnlyWhenTheSceneHasNone) {
    FallbackMessageBox::Create().Show("Mesaj", recorded("OK"));
    auto* made = engine::GameObject::Find("FallbackMessageBoxEventSystem");
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->GetComponent<engine::ui::EventSystem>());
    EXPECT_TRUE(made->GetComponent<engine::ui::StandaloneInputModule>());

    // The made one has to be gone before the second half, or the second box would find it and
    // prove nothing about the scene's own.
    engine::DestroyImmediate(made);
    auto& own = engine::GameObject::Create("EventSystem");
    own.AddComponent<engine::ui::EventSystem>();
    FallbackMessageBox::Create().Show("Mesaj", recorded("OK"));
    EXPECT_EQ(engine::GameObject::Find("FallbackMessageBoxEventSystem"), nullptr);
}

// The box reasserts its place each frame: last among its siblings, on the topmost sorting layer
// and at the highest order.
TEST_F(FallbackMessageBoxTest, StaysAboveEverythingElse) {
    engine::SortingLayer::setLayers({"Background", "Default", "UI", "Top"});
    auto& holder = engine::GameObject::Create("Holder");
    FallbackMessageBox& box = FallbackMessageBox::Create();
    // Below a parent the box no longer is a root object, so its canvas needs overrideSorting to be
    // sorted independently of the parents.
    box.transform().SetParent(&holder.transform());
    box.Show("Mesaj", recorded("OK"));
    // Created after Show, so it starts out behind the box in the sibling list, which would draw it
    // on top.
    engine::GameObject::Create("Later", &holder.transform());
    // Pushes the canvas down by hand; a single step has to undo both the order and the layer.
    box.canvas->sortingOrder = 5;
    box.canvas->sortingLayerName("Default");
    h.step();
    EXPECT_EQ(holder.children().back().get(), &box.gameObject());
    EXPECT_EQ(box.canvas->sortingLayerName(), "Top");
    EXPECT_EQ(box.canvas->sortingOrder, 32767);
    EXPECT_TRUE(box.canvas->overrideSorting);
}

}  // namespace
}  // namespace ui_test
