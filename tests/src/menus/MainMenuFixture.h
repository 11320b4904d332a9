/*
 * Builds a main menu scene for tests from the product's prefabs and a few objects made by hand.
 * The fixture registers the component modules, the settings and a scene builder; the builder runs
 * on each load of the scene, not at construction. Values such as hasIntro are copied into the menu
 * at that point, so a test must set them before opening it. After that, tests work on the returned
 * controller and on screen positions found by object name.
 */
#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/ScreenLocator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Module.h"
#include "engine/scene/Module.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Module.h"
#include "engine/ui/RectTransform.h"
#include "src/data/SettingsFactory.h"
#include "src/events/MouseEventProccessor.h"
#include "src/magazine/CuprinsCanvas.h"
#include "src/menus/MainInterface.h"
#include "src/menus/Module.h"
#include "src/ui/Module.h"
#include "src/ui/SettingsCanvas.h"
#include "tests/src/menus/MenuSettings.h"
#include "tests/src/menus/MenusFixture.h"

namespace menus_test {

// With NUV_SOURCE_DIR unset the folder is "./content", so the tests must then be run from the
// source root.
inline engine::testing::Harness::Options productContent() {
    engine::testing::Harness::Options options;
    const char* source = std::getenv("NUV_SOURCE_DIR");
    options.contentDir = std::string(source ? source : ".") + "/content";
    return options;
}

// The collider gives pointer hits something to land on; no renderer is added here.
inline engine::GameObject& spriteButton(const char* name, engine::Vector3 at) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().position(at);
    go.AddComponent<engine::BoxCollider2D>();
    return go;
}

// The main menu scene "Interface" with the product's message box and settings panel, a
// contents panel with its close button, sprite buttons for the settings and the contents,
// and settings held in memory.
class MainMenuFixture : public MenusFixture {
  protected:
    using MainInterface = NuvUtils::Interface::MainInterface;

    MainMenuFixture() : MenusFixture(productContent()) {
        // All five modules are registered before the first menu load, which instantiates prefabs
        // and adds components from them.
        engine::scene::registerModule();
        engine::render::registerModule();
        engine::ui::registerModule();
        NuvUtils::UI::registerModule();
        NuvUtils::Interface::registerModule();
        engine::Screen::setSize(1920, 1080);
        NuvUtils::Data::SettingsFactory::SetSettingsReference(settings);
        h.registerScene("Interface", [this](engine::Scene&) { buildMenu(); });
    }

    // The menu goes while its settings still exist.
    ~MainMenuFixture() override { h.loadScene("Start"); }

    void buildMenu() {
        addCamera();
        spriteButton("SettingsButton", {-4, 3, 0});
        spriteButton("CuprinsButton", {4, 3, 0});
        // The fields below are filled after the component is added but before the step in openMenu
        // that lets it start.
        auto& menu = engine::GameObject::Create("Menu").AddComponent<MainInterface>();
        menu.hasIntro = hasIntro;
        menu.introIsOffline = introIsOffline;
        // Found by name, so both sprites have to be created before this point.
        menu.settingsButton = engine::GameObject::Find("SettingsButton");
        menu.cuprinsButton = engine::GameObject::Find("CuprinsButton");
        menu.messageBox = &place<NuvUtils::UI::MessageBox>("prefabs/MessageBox");
        menu.settingsCanvas = &place<NuvUtils::UI::SettingsCanvas>("prefabs/SettingsCanvas");
        menu.cuprinsCanvas = &buildContents();
    }

    // The prefab must exist and carry a T on its root object, as both results are dereferenced
    // directly. The returned reference belongs to the new instance in the scene, not to the loaded
    // prefab.
    template <typename T>
    static T& place(const std::string& prefab) {
        auto loaded = engine::Resources::Load<engine::Prefab>(prefab);
        return *engine::Instantiate(loaded->root()).template GetComponent<T>();
    }

    static NuvUtils::Interface::CuprinsCanvas& buildContents() {
        auto& go = engine::GameObject::Create("Cuprins");
        // Switched off before its components are added, so the panel stays hidden until the menu
        // opens it.
        go.SetActive(false);
        go.AddComponent<engine::ui::Canvas>();
        go.AddComponent<engine::ui::GraphicRaycaster>();
        auto& closeObject = engine::GameObject::Create("Close", &go.transform());
        // Gives the close button an area of 160 by 80 that a click can hit.
        engine::ui::RectTransform::Ensure(closeObject).sizeDelta({160, 80});
        closeObject.AddComponent<engine::ui::Image>();
        auto& contents = go.AddComponent<NuvUtils::Interface::CuprinsCanvas>();
        contents.closeButton = &closeObject.AddComponent<engine::ui::Button>();
        return contents;
    }

    // Opens the menu scene and lets it start.
    void openMenu() {
        h.loadScene("Interface");
        h.step();
    }
    // Opens the menu and returns its controller.
    MainInterface& enterMenu() {
        openMenu();
        // The reference is valid until the next scene load, which builds a new menu; loops must
        // fetch it again.
        return *engine::GameObject::Find("Menu")->GetComponent<MainInterface>();
    }
    static bool pointerEventsOn() {
        return NuvUtils::Events::MouseEventProccessor::Instance()->captureEvents();
    }
    // The object must exist and have a place on the screen, since both lookups are dereferenced.
    static engine::Vector2 at(const char* path) {
        return *engine::ScreenLocator::locate(*engine::GameObject::Find(path));
    }

    MenuSettings settings;
    bool hasIntro = true;
    bool introIsOffline = false;
};

}  // namespace menus_test
