/*
 * Scenes written as JSON text become live objects here, and the checks read those objects back.
 * The first test writes a complete menu and a font into the harness's content folder, registers
 * the scene folder, loads the scene by its name and then looks objects up by path to compare their
 * properties, links and screen rectangles. The second feeds broken bodies straight to the loader
 * and expects an exception. Both register the scene module first, on top of the modules the
 * fixture has already set up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Font.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Module.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::ui;
using uitest::sameRect;

namespace {

// Adds file writing to the UI fixture, so a test can lay out its own content folder before it
// loads anything.
class UiSceneFiles : public uitest::UiTest {
  protected:
    // Parent folders are made first because an ofstream does not create them; it would just fail
    // to open. An existing file is replaced, which lets a test reuse one name for several bodies.
    // The stream is a temporary, so the text is flushed and the file closed before the function
    // returns and a loader can read it.
    void write(const std::string& relative, const std::string& text) {
        auto path = std::filesystem::path(h.contentDir()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

TEST_F(UiSceneFiles, SceneFilesBuildWholeScreens) {
    scene::registerModule();
    // copy_file does not create missing folders, so the target folder has to exist before the font
    // is copied.
    std::filesystem::create_directories(h.contentDir() + "/resources");
    // The copy's name without its extension is what the Title's "font" asset in the JSON refers
    // to; renaming one means renaming the other.
    std::filesystem::copy_file(Font::defaultFont()->file(), h.contentDir() + "/resources/Sans.ttf");
    // Several references point at objects listed later than the component that holds them: the
    // Toggle names Canvas/Agree/Tick and the ScrollRect names Canvas/List/Items, both children
    // that follow in the text. Loading therefore cannot depend on the target already existing when
    // the component is read.
    write("scenes/Menu.json", R"({"objects": [
      {"name": "Canvas", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "sortingOrder": 3},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
         "referenceResolution": [200, 150]},
        {"type": "GraphicRaycaster"}],
       "children": [
        {"name": "Dialog", "components": [
          {"type": "RectTransform", "sizeDelta": [160, 100]},
          {"type": "Image", "color": [0.1, 0.1, 0.1, 1]},
          {"type": "VerticalLayoutGroup", "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10},
           "spacing": 5, "childForceExpandHeight": false, "childAlignment": "Center"}],
         "children": [
          {"name": "Title", "components": [
            {"type": "RectTransform"},
            {"type": "Text", "text": "Hi <link=\"L\">there</link>", "font": {"asset": "Sans"},
             "fontSize": 12, "alignment": "Center", "raycastTarget": false},
            {"type": "LayoutElement", "preferredHeight": 20}]},
          {"name": "Volume", "components": [
            {"type": "RectTransform"}, {"type": "Image"},
            {"type": "Slider", "minValue": 1, "maxValue": 10, "wholeNumbers": true, "value": 4.2},
            {"type": "LayoutElement", "preferredHeight": 10}]},
          {"name": "Ok", "components": [
            {"type": "RectTransform"},
            {"type": "Image", "sprite": {"asset": "sprites/missing"}},
            {"type": "Button", "targetGraphic": {"ref": "Canvas/Dialog/Ok"}, "interactable": true},
            {"type": "LayoutElement", "preferredHeight": 30}]}]},
        {"name": "Agree", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [5, 5], "sizeDelta": [10, 10]},
          {"type": "Image"},
          {"type": "Toggle", "isOn": true, "graphic": {"ref": "Canvas/Agree/Tick"}}],
         "children": [{"name": "Tick", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "Count", "components": [
          {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
           "sizeDelta": [40, 12]},
          {"type": "Image"},
          {"type": "InputField", "contentType": "IntegerNumber", "text": "12a",
           "characterLimit": 4, "textComponent": {"ref": "Canvas/Count/Value"}}],
         "children": [{"name": "Value", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
        {"name": "List", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
           "sizeDelta": [30, 30]},
          {"type": "Image"}, {"type": "Mask", "showMaskGraphic": false},
          {"type": "ScrollRect", "content": {"ref": "Canvas/List/Items"}, "horizontal": false,
           "movementType": "Clamped"}],
         "children": [{"name": "Items", "components": [
           {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "sizeDelta": [0, 90]},
           {"type": "ContentSizeFitter", "verticalFit": "Unconstrained"}]}]}]},
      {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}
    ]})");
    SceneFile::registerFolder(h.contentDir() + "/scenes");
    h.loadScene("Menu");
    ASSERT_EQ(SceneManager::activeSceneName(), "Menu");

    auto* canvas = GameObject::Find("Canvas")->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->sortingOrder, 3);
    // The 400 x 300 screen is twice the 200 x 150 reference in both directions, so the factor is 2
    // whichever side is matched.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    // transform() gives the base type. The cast yields null if the object still has a plain
    // Transform, so this also proves that the file's RectTransform took its place.
    auto* dialog = dynamic_cast<RectTransform*>(&GameObject::Find("Canvas/Dialog")->transform());
    ASSERT_TRUE(dialog);
    // 160 x 100 units are 320 x 200 pixels at scale 2. Centred on (200, 150), the lower-left
    // corner is 200 - 160 = 40 and 150 - 100 = 50.
    EXPECT_TRUE(sameRect(dialog->screenRect(), {40, 50, 320, 200}));
    auto* title = GameObject::Find("Canvas/Dialog/Title")->GetComponent<Text>();
    ASSERT_TRUE(title && title->font);
    EXPECT_EQ(title->alignment, TextAlignment::Center);
    EXPECT_FALSE(title->raycastTarget);
    EXPECT_EQ(title->linkIds(), std::vector<std::string>{"L"});
    // Column: 20 + 5 + 10 + 5 + 30 inside padding 10 needs 90 of 100 units; centred, the
    // children start 15 units down. Dialog top at screen y 250, two pixels per unit.
    EXPECT_TRUE(sameRect(title->rectTransform().screenRect(), {60, 180, 280, 40}));
    auto* ok = GameObject::Find("Canvas/Dialog/Ok");
    // Title and Ok share the left edge 40 + 10 * 2 = 60 and the width 320 - 2 * 20 = 280. Ok
    // starts 20 + 5 + 10 + 5 = 40 units below the Title's top at y 220, so its top is 140 and,
    // being 30 units high, its bottom is 80.
    EXPECT_TRUE(
        sameRect(dynamic_cast<RectTransform&>(ok->transform()).screenRect(), {60, 80, 280, 60}));
    auto* button = ok->GetComponent<Button>();
    ASSERT_TRUE(button);
    // The reference is a path to an object, and the field's type selects the graphic on it: here
    // the Image beside the Button itself.
    EXPECT_EQ(button->targetGraphic.get(), ok->GetComponent<Image>());
    // No file exists for sprites/missing. The load still succeeds and leaves a sprite object that
    // is empty, not a null one.
    ASSERT_TRUE(ok->GetComponent<Image>()->sprite);
    EXPECT_TRUE(ok->GetComponent<Image>()->sprite->empty());
    auto* slider = GameObject::Find("Canvas/Dialog/Volume")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->minValue(), 1);
    // The file says 4.2; wholeNumbers rounds it to 4, inside the range 1 to 10.
    EXPECT_FLOAT_EQ(slider->value(), 4);
    auto* toggle = GameObject::Find("Canvas/Agree")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->graphic->gameObject().name, "Tick");
    auto* field = GameObject::Find("Canvas/Count")->GetComponent<InputField>();
    // The file's "12a" goes through the IntegerNumber filter like text set from code, so the
    // letter is dropped.
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(field->characterLimit, 4);
    auto* list = GameObject::Find("Canvas/List")->GetComponent<ScrollRect>();
    EXPECT_EQ(list->content->gameObject().name, "Items");
    EXPECT_FALSE(GameObject::Find("Canvas/List")->GetComponent<Mask>()->showMaskGraphic);
    EXPECT_EQ(EventSystem::current(), GameObject::Find("EventSystem")->GetComponent<EventSystem>());

    int clicks = 0;
    // The listener joins after loading, and one click must raise the event exactly once.
    button->onClick.add([&] { ++clicks; });
    EXPECT_TRUE(h.clickObject("Canvas/Dialog/Ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiSceneFiles, UnknownValuesFailTheSceneLoudly) {
    scene::registerModule();
    // Each body has one fault: an unknown enum name, a string where a number belongs, and a
    // property name that does not exist. The spelling "minWidht" has to stay as it is, since it is
    // what the third case tests.
    const char* bodies[] = {
        R"({"objects": [{"name": "C", "components": [{"type": "Canvas", "renderMode": "Sideways"}]}]})",
        R"({"objects": [{"name": "C", "components": [{"type": "Text", "fontSize": "big"}]}]})",
        R"({"objects": [{"name": "C", "components": [{"type": "LayoutElement", "minWidht": 3}]}]})",
    };
    for (const char* body : bodies) {
        write("scenes/Bad.json", body);
        // A new scene for each body keeps anything a failed load left behind out of the next case.
        Scene scratch("scratch");
        // loadInto takes the file's path, so no folder registration is needed. The body is
        // streamed into the message because the file name is the same for every case.
        EXPECT_THROW(SceneFile::loadInto(scratch, h.contentDir() + "/scenes/Bad.json"),
                     SceneFileError)
            << body;
    }
}

}  // namespace
