/*
 * Checks the order in which renderers are drawn: first by sorting layer, then by sorting order,
 * then by creation. Most tests stack sprites at one point, read the sorted list and confirm with
 * the centre pixel, which shows the sprite drawn last. The last test checks the layer table
 * itself, where an id stays with its name while the value is the position in the list.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/RenderSystem.h"

using namespace engine;
using rendertest::near;

namespace {

class Sorting : public rendertest::RenderTest {
  protected:
    // Names run from back to front: the first is drawn first and the last ends up on top. It asks
    // the render system directly, so no frame has to be drawn.
    std::vector<std::string> drawOrder() {
        std::vector<std::string> names;
        for (Renderer* r : render::RenderSystem::get().sortedRenderers()) {
            names.push_back(r->gameObject().name);
        }
        return names;
    }
};

TEST_F(Sorting, LayerOrderBeatsSortingOrder) {
    makeCamera();
    auto& front = makeSprite("front", {1, 0, 0, 1}, {0, 0, 0});
    front.sortingLayerName("Front");
    // The orders are set against the layers on purpose: sorting by order alone would put "front"
    // at the back.
    front.sortingOrder = -100;
    auto& back = makeSprite("back", {0, 1, 0, 1}, {0, 0, 0});
    back.sortingLayerName("Background");
    back.sortingOrder = 100;
    // No layer is set, so this sprite sits on "Default", between the other two in the fixture's
    // list.
    auto& middle = makeSprite("middle", {0, 0, 0, 1}, {0, 0, 0});
    middle.sortingOrder = 5;

    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"back", "middle", "front"}));
    auto frame = render::renderFrame();
    EXPECT_TRUE(near(frame->GetPixel(160, 90), {1, 0, 0, 1}));
}

TEST_F(Sorting, SortingOrderDecidesWithinALayer) {
    makeCamera();
    // Created first but drawn last, so creation order can't produce the expected result by chance.
    auto& a = makeSprite("a", {1, 0, 0, 1}, {0, 0, 0});
    a.sortingOrder = 3;
    auto& b = makeSprite("b", {0, 1, 0, 1}, {0, 0, 0});
    b.sortingOrder = -3;
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(near(render::renderFrame()->GetPixel(160, 90), {1, 0, 0, 1}));
}

TEST_F(Sorting, EqualKeysKeepCreationOrderNotHierarchyOrder) {
    makeCamera();
    // The parent comes first in the hierarchy, but its child's renderer is created last.
    auto& parent = GameObject::Create("parent");
    makeSprite("first", {1, 0, 0, 1}, {0, 0, 0});
    makeSprite("second", {0, 1, 0, 1}, {0, 0, 0});
    makeSprite("third", {0, 0, 0, 1}, {0, 0, 0}, &parent.transform());
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(near(render::renderFrame()->GetPixel(160, 90), {0, 0, 0, 1}));
}

TEST_F(Sorting, CopiesSortAfterTheirOriginal) {
    makeCamera();
    auto& original = makeSprite("original", {1, 0, 0, 1}, {0, 0, 0});
    makeSprite("later", {0, 1, 0, 1}, {0, 0, 0});
    // The copy counts as newly created: it goes after "later", not next to its original, although
    // its sorting keys are the same.
    GameObject& copy = Instantiate(original.gameObject());
    // Renamed so that the list of names can tell it from the original.
    copy.name = "copy";
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"original", "later", "copy"}));
}

TEST_F(Sorting, UnknownLayerIsReportedOnceAndDrawsOnDefault) {
    makeCamera();
    auto& a = makeSprite("a", {1, 0, 0, 1}, {0, 0, 0});
    a.sortingLayerName("Nowhere");
    auto& b = makeSprite("b", {0, 1, 0, 1}, {0, 0, 0});
    // The second use of the same unknown name must not add another message.
    b.sortingLayerName("Nowhere");
    auto& back = makeSprite("back", {0, 0, 0, 1}, {0, 0, 0});
    back.sortingLayerName("Background");

    EXPECT_EQ(h.logs().count("Unknown sorting layer 'Nowhere': drawing on 'Default'"), 1);
    // The fallback is stored: the renderer reports "Default", not the name it was given.
    EXPECT_EQ(a.sortingLayerName(), "Default");
    EXPECT_EQ(a.sortingLayerValue(), SortingLayer::GetLayerValueFromName("Default"));
    // "back" was created last, yet its layer puts it first; the two that fell back keep their
    // creation order.
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"back", "a", "b"}));
}

TEST_F(Sorting, HiddenRenderersAreNotDrawn) {
    makeCamera({0, 0, 1, 1});
    auto& off = makeSprite("off", {1, 0, 0, 1}, {0, 0, 0});
    // Three ways to hide a renderer: the component is disabled, its object is inactive, or a
    // parent is inactive while the child itself is not.
    off.enabled(false);
    auto& inactive = makeSprite("inactive", {0, 1, 0, 1}, {0, 0, 0});
    inactive.gameObject().SetActive(false);
    auto& parent = GameObject::Create("parent");
    makeSprite("child", {1, 1, 1, 1}, {0, 0, 0}, &parent.transform());
    parent.SetActive(false);

    EXPECT_TRUE(drawOrder().empty());
    // The sprites would all cover this pixel, so the background colour shows that none was drawn.
    EXPECT_TRUE(near(render::renderFrame()->GetPixel(160, 90), {0, 0, 1, 1}));
}

// Uses a bare harness instead of the fixture, because it sets its own layers.
TEST(SortingLayers, DefaultIsAddedFirstWhenTheListLacksItAndIdsStayStable) {
    engine::testing::Harness h;
    SortingLayer::setLayers({"Back", "foreground2", "foreground9"});
    auto layers = SortingLayer::layers();
    // Three names were given and "Default" is put in front of them, which moves "foreground9" to
    // value 3.
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0].name, "Default");
    EXPECT_EQ(layers[0].id, 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("foreground9"), 3);
    int id = SortingLayer::NameToID("foreground2");

    // The new list reorders the layers and drops "foreground9". Ids must survive this, while
    // values follow the new positions.
    SortingLayer::setLayers({"foreground2", "Default", "Back"});
    EXPECT_EQ(SortingLayer::NameToID("foreground2"), id);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("foreground2"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 1);
    EXPECT_FALSE(SortingLayer::Exists("foreground9"));
    // Unknown names read as the Default layer.
    EXPECT_EQ(SortingLayer::NameToID("foreground9"), 0);
    // Id and value differ here: "Default" keeps id 0 but is now second in the list, so an unknown
    // name reads as value 1.
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("foreground9"), 1);
    EXPECT_EQ(SortingLayer::IDToName(id), "foreground2");
}

}  // namespace
