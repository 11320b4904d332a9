/*
 * Builds a complete magazine scene in code, so that tests can drive a reader without a scene file.
 * A test first writes the pictures it needs, then calls build, which keeps the layout, registers a
 * scene whose builder reads it, loads that scene and steps one frame. From then on the helpers
 * reach objects by their path, and the reader and its number field through pointers taken while
 * the scene was built. Pictures are found by name under the harness content folder, so a test gets
 * the case of an absent picture by not writing it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Modules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/magazine/AreaLoader.h"
#include "src/magazine/ContentButton.h"
#include "src/magazine/DefaultAreaManager.h"
#include "src/magazine/VirtualRevista.h"

namespace magazine_test {

using engine::GameObject;
using NuvUtils::Interface::AreaLoader;
using NuvUtils::Interface::ContentButton;
using NuvUtils::Interface::DefaultAreaManager;
using NuvUtils::Interface::PageDefinition;
using NuvUtils::Interface::VirtualRevista;

// The places of the four zones: two on each page.
inline const engine::Vector3 kZonePositions[4] = {{-5, 2, 0}, {-5, -2, 0}, {5, 2, 0}, {5, -2, 0}};

// A magazine scene built in C++: a reader over spreads whose pictures are small PNG files in
// the content folder, four zones, page and chapter buttons, a contents panel with one entry,
// the detail view, and optionally the area loader reading metadata from "areas".
class MagazineFixture : public ::testing::Test {
  protected:
    // Each inner vector of spreads holds the page numbers of one spread, such as {2, 3}. Chapters
    // are page numbers too, not spread indexes, and may be unsorted. With no chapters the reader
    // hides its chapter buttons.
    struct Layout {
        std::vector<std::vector<int>> spreads;
        std::vector<int> chapters;
        bool withAreas = false;
        bool autoLoad = true;
    };

    // The harness member h is constructed before this body runs, so it already exists when the
    // modules are registered.
    MagazineFixture() { engine::registerModules(); }

    // Pairs each even page with the next one: 20 gives eleven spreads, {0, 1} to {20, 21}, so the
    // index of a spread is its left page divided by two. A negative argument gives an empty list.
    static std::vector<std::vector<int>> spreadsUpTo(int lastLeftPage) {
        std::vector<std::vector<int>> spreads;
        for (int left = 0; left <= lastLeftPage; left += 2) {
            spreads.push_back({left, left + 1});
        }
        return spreads;
    }

    // The caller gives the file extension here, while writePicture adds its own. The stream is a
    // temporary, so the file is closed by the time this returns, and an older file of the same
    // name is replaced.
    void writeFile(const std::string& relative, const std::string& body) {
        auto path = std::filesystem::path(h.contentDir()) / "resources" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << body;
    }
    // Takes the name without ".png", the same form the tests pass to Resources. The assertion
    // inside needs a void function and leaves only this one, so the caller goes on after a
    // failure.
    void writePicture(const std::string& relative, int width = 4, int height = 4) {
        auto path = std::filesystem::path(h.contentDir()) / "resources" / (relative + ".png");
        std::filesystem::create_directories(path.parent_path());
        engine::Texture2D texture(width, height);
        texture.Fill(engine::Color::white());
        ASSERT_TRUE(texture.SaveToPNG(path.string()));
    }
    // Spread pictures for every spread; detail pictures p_1 and p_2 of the pages listed.
    void writePictures(const Layout& layout, const std::vector<int>& pagesWithDetails) {
        // The file name comes from the spread's own text form, so {2, 3} is written as
        // mag/pages/2-3.png and stays in step with the reader's naming.
        for (const auto& spread : layout.spreads) {
            PageDefinition definition;
            definition.pageNumbers = spread;
            writePicture("mag/pages/" + definition.ToString());
        }
        // Two pictures a page make four for a spread, one for each zone.
        for (int page : pagesWithDetails) {
            writePicture("mag/details/" + std::to_string(page) + "_1");
            writePicture("mag/details/" + std::to_string(page) + "_2");
        }
    }

    void build(Layout layout) {
        // Kept before the scene loads, because buildScene takes no arguments and reads the layout
        // from the member.
        layout_ = std::move(layout);
        h.registerScene("Revista1", [this](engine::Scene&) { buildScene(); });
        h.loadScene("Revista1");
        h.step();  // Start
    }

    // Needs build to have run, since the pointer is null until then. The same holds for field()
    // and zone().
    VirtualRevista& reader() { return *revista_; }
    engine::ui::InputField& field() { return *field_; }
    GameObject& zone(int i) { return *GameObject::Find("Reader/Zone" + std::to_string(i)); }
    GameObject* find(const std::string& path) { return GameObject::Find(path); }
    // A path that finds nothing counts as not shown, just like an object that is switched off.
    bool shown(const std::string& path) {
        GameObject* object = find(path);
        return object && object->activeSelf();
    }
    // Spreads whose picture the reader holds, by their text form.
    std::vector<std::string> heldSpreads() {
        // Follows the order of the reader's page list, so tests can compare the result with an
        // ordered list.
        std::vector<std::string> held;
        for (const auto& spread : reader().pages) {
            if (spread.page) {
                held.push_back(spread.ToString());
            }
        }
        return held;
    }

    engine::testing::Harness h;

  private:
    // Runs during loadScene. The reader's fields are filled here, before the step in build lets
    // Start use them.
    void buildScene() {
        auto& camera = GameObject::Create("Main Camera");
        camera.transform().position({0, 0, -10});
        camera.AddComponent<engine::Camera>();

        auto& root = GameObject::Create("Reader");
        auto& revista = root.AddComponent<VirtualRevista>();
        revista_ = &revista;
        revista.autoLoad = layout_.autoLoad;
        // Both prefixes must match the folders that writePictures uses, and they end in a slash
        // because the picture name is put straight after them.
        revista.doubleLocationInResources = "mag/pages/";
        revista.detailLocationInResources = "mag/details/";
        // Gives the spreads only their page numbers; loading the pictures is left to the reader.
        for (const auto& numbers : layout_.spreads) {
            PageDefinition spread;
            spread.pageNumbers = numbers;
            revista.pages.push_back(spread);
        }
        revista.chapterPageNumbers = layout_.chapters;
        revista.doublePageRenderer = &child(root, "Spread").AddComponent<engine::SpriteRenderer>();

        auto& frame = child(root, "PreviewFrame");
        revista.previewFrame = &frame;
        revista.previewImage = &child(frame, "Preview").AddComponent<engine::SpriteRenderer>();
        for (int i = 0; i < 4; ++i) {
            // The order of the zones matters: zone i shows detail i of the spread. On spread 2-3,
            // zone 0 belongs to picture 2_1 and zone 3 to 3_2.
            auto& zone = child(root, "Zone" + std::to_string(i), kZonePositions[i]);
            zone.AddComponent<engine::BoxCollider2D>().size({2, 2});
            revista.pageColliders.emplace_back(&zone);
        }

        auto& fieldHolder = child(root, "PageNumber");
        field_ = &child(fieldHolder, "Field").AddComponent<engine::ui::InputField>();
        revista.pageNumberField = field_;
        revista.nextBtn.emplace_back(&spriteButton(root, "Next", {8, -4, 0}));
        revista.prevBtn.emplace_back(&spriteButton(root, "Prev", {-8, -4, 0}));
        revista.nextChapterBtns.emplace_back(&spriteButton(root, "NextChapter", {8, 4, 0}));
        revista.prevChapterBtns.emplace_back(&spriteButton(root, "PrevChapter", {-8, 4, 0}));

        auto& content = child(root, "Content");
        revista.content = &content;
        // Entry and Close carry a ui::Button, so tests invoke their onClick, whereas the buttons
        // made by spriteButton are clicked through the harness.
        auto& entry = child(content, "Entry");
        entry.AddComponent<engine::ui::Button>();
        auto& contentButton = entry.AddComponent<ContentButton>();
        contentButton.chapterPageIndex = 10;
        revista.contentButtons.emplace_back(&contentButton);
        revista.contentCloseButton = &child(content, "Close").AddComponent<engine::ui::Button>();
        revista.contentOpenButton = &spriteButton(root, "OpenContent", {0, 4, 0});

        auto& holder = child(root, "Detail");
        revista.detailViewHolder = &holder;
        revista.detailView = &child(holder, "Picture").AddComponent<engine::SpriteRenderer>();
        revista.detailViewBackButton = &spriteButton(holder, "Back", {0, -4, 0});
        // The detail view starts closed; a zone click has to open it.
        holder.SetActive(false);

        // The manager and the loader share one object outside the reader and are linked to it by
        // pointer, so a layout without areas leaves the reader complete.
        if (layout_.withAreas) {
            auto& loaderObject = GameObject::Create("Areas");
            auto& manager = loaderObject.AddComponent<DefaultAreaManager>();
            manager.JsonPath = "areas";
            auto& loader = loaderObject.AddComponent<AreaLoader>();
            loader.revista = &revista;
            loader.areaManager = &manager;
            loader.gameCloseButton = &GameObject::Create("CloseButton");
        }
    }

    // The parent is given at creation, which is what makes paths such as "Reader/Content/Entry"
    // work.
    static GameObject& child(GameObject& parent, const std::string& name,
                             engine::Vector3 position = {}) {
        auto& object = GameObject::Create(name, &parent.transform());
        object.transform().position(position);
        return object;
    }
    // A collider is all that such a button gets, because the reader handles the click itself.
    static GameObject& spriteButton(GameObject& parent, const std::string& name,
                                    engine::Vector3 position) {
        auto& button = child(parent, name, position);
        button.AddComponent<engine::BoxCollider2D>().size({1, 1});
        return button;
    }

    Layout layout_;
    // Both pointers refer to components that belong to the scene, so they are good only while that
    // scene is loaded.
    VirtualRevista* revista_ = nullptr;
    engine::ui::InputField* field_ = nullptr;
};

}  // namespace magazine_test
