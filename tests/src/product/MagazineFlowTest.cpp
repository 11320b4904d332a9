/*
 * Drives the magazine reader from the main menu through typing a page number, opening an area's
 * picture and going back, checking the reader's state after each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProductRun.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/InputField.h"
#include "src/magazine/DefaultAreaManager.h"
#include "src/magazine/VirtualRevista.h"

namespace product_test {
namespace {

using NuvUtils::Interface::DefaultAreaManager;
using NuvUtils::Interface::VirtualRevista;

// From the menu into the magazine: a typed page number opens its spread, a touch on a drawn
// area shows its picture full-size, and back closes it.
TEST_F(ProductRun, TheMagazineOpensATypedPageAndShowsAnAreaFullSize) {
    if (!sceneExists("Revista1")) {
        GTEST_SKIP() << "scene Revista1 is missing";
    }
    ASSERT_TRUE(startToMenu()) << "stuck in " << active();
    ASSERT_TRUE(NuvUtils::Navigator::getInstance().LoadLevel("Revista1"));
    // LoadLevel's result doesn't show that the scene is ready: the test waits for it to be active
    // and for the loading to finish before it looks for objects.
    ASSERT_TRUE(until("Revista1") && settled()) << "stuck in " << active();
    h.runFrames(2);
    auto* reader = engine::GameObject::Find("Reader")->GetComponent<VirtualRevista>();
    ASSERT_TRUE(reader && reader->isInitialized);

    ASSERT_TRUE(touch(reader->pageNumberField->gameObject()));
    // The length is taken once, before the first key, which gives one Backspace for each character
    // shown.
    for (size_t shown = reader->pageNumberField->text().size(); shown > 0; --shown) {
        h.pressKey(engine::KeyCode::Backspace);  // the field keeps what it shows
    }
    h.typeText("7");
    h.pressKey(engine::KeyCode::Return);
    h.step();
    // Page 7 lies on spread 6-7, and the reader reports a spread by its left page, so both the
    // number and the field turn to 6.
    EXPECT_EQ(reader->CurrentPageNumber(), 6);
    EXPECT_EQ(reader->pageNumberField->text(), "6");

    auto* manager = engine::GameObject::Find("Areas")->GetComponent<DefaultAreaManager>();
    // Asked for only after the page has turned, so the areas belong to this spread.
    auto areas = manager->PageAreas();
    ASSERT_FALSE(areas.empty()) << "spread 6-7 has drawn areas";
    ASSERT_TRUE(touch(areas.front()->gameObject()));
    h.step();
    ASSERT_TRUE(reader->detailViewHolder->activeInHierarchy());
    EXPECT_TRUE(reader->detailView->sprite) << "the area's picture is shown";
    ASSERT_TRUE(touch(*reader->detailViewBackButton));
    h.step();
    EXPECT_FALSE(reader->detailViewHolder->activeInHierarchy());
    // Closing the picture must leave the reader on the same spread.
    EXPECT_EQ(reader->CurrentPageNumber(), 6);
}

}  // namespace
}  // namespace product_test
