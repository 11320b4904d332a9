#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Prefab.h"
#include "src/shell/ILoadingScreen.h"
#include "src/shell/NavigationEventParams.h"

namespace NuvUtils {

class NavigationEventSystem;

// The one way the system changes scene. It turns navigation start events into scene names,
// runs one load at a time behind a loading screen copied from a template, holds the main
// interface back while the connectivity check runs, and reports each finished load on the
// navigation hub.
class Navigator {
  public:
    // Takes the loading-screen component out of a fresh copy of the template (null when the
    // copy has none).
    using ComponentType = ILoadingScreen* (*)(engine::GameObject& copy);

    // The navigator, created on first use, listening on the current navigation hub.
    static Navigator& getInstance();
    // The navigator if it has been created, else null.
    static Navigator* instance();

    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // Sets the prefab copied for every load; T is the loading-screen component type of the
    // copies.
    template <typename T>
    void setLoadingScreenTemplate(std::shared_ptr<const engine::Prefab> screenTemplate) {
        setLoadingScreenTemplate(std::move(screenTemplate), [](engine::GameObject& copy) {
            return static_cast<ILoadingScreen*>(copy.GetComponent<T>());
        });
    }
    void setLoadingScreenTemplate(std::shared_ptr<const engine::Prefab> screenTemplate,
                                  ComponentType componentType);

    // Starts loading a scene; false when another load is under way.
    bool LoadLevel(const std::string& levelName);
    // Shows a loading screen that stays, across scene changes, until the next LoadLevel.
    // Null when one is shown already or none can be made.
    ILoadingScreen* ShowLoadingScreenTillNextScene(bool showLoadingText, bool forceVisible);
    // Covers the display for a load whose scene change the caller performs itself. Throws
    // InvalidOperationError when no loading-screen template is set.
    ILoadingScreen* LoadScemeDelayed(const std::string& levelName);

    // The scene whose load is under way; empty when idle.
    const std::string& sceneToLoad() const { return sceneToLoad_; }
    // Name of the active scene.
    std::string currentScene() const;
    // True while a load is under way.
    bool isLoading() const { return !sceneToLoad_.empty(); }

    // The hub on which the navigator last registered its start listener.
    const std::shared_ptr<NavigationEventSystem>& navigationEventSystem() const {
        return navigationEventSystem_;
    }
    const std::shared_ptr<const engine::Prefab>& loadingScreenTemplate() const {
        return loadingScreenTemplate_;
    }
    // The screen of the load under way, and the screen shown until the next load.
    ILoadingScreen* loadingScreen() const { return loadingScreen_.get(); }
    ILoadingScreen* forcedLoadingScreen() const { return forcedLoadingScreen_.get(); }

    // The navigation in progress or last completed; other components read it and change its
    // target type.
    std::optional<NavigationEventParams> currentNavParam;

  private:
    friend struct NavigatorSlot;
    Navigator();

    void registerOn(const std::shared_ptr<NavigationEventSystem>& hub);
    void HandleNavigationEvent(const NavigationEventParams& param);
    void HandleFadeDone(ILoadingScreen* screen, int fState);
    void startSceneLoad(ILoadingScreen& screen);
    void finishLoad(ILoadingScreen* screen);
    void startConnectivityWait();
    engine::Routine WaitForConnectivityCheck();
    // True when the connectivity status lets the main interface load.
    bool canLoadInterface() const;
    // A fresh copy of the template and its loading-screen component, or null (the copy is
    // then removed again).
    ILoadingScreen* copyTemplate();
    void loadDirectly(const std::string& levelName);

    std::string sceneToLoad_;
    std::shared_ptr<NavigationEventSystem> navigationEventSystem_;
    std::shared_ptr<const engine::Prefab> loadingScreenTemplate_;
    ComponentType componentType_ = nullptr;
    engine::Ref<ILoadingScreen> loadingScreen_;
    engine::Ref<ILoadingScreen> forcedLoadingScreen_;
    // The scene of the load under way turned out unknown: uncover without reporting success.
    bool loadFailed_ = false;
};

}  // namespace NuvUtils
