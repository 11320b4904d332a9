#include "src/shell/Navigator.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlatformServices.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "src/common/Errors.h"
#include "src/data/net/ConnectivityChecker.h"
#include "src/shell/NavigationEventManager.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/SceneNames.h"

namespace NuvUtils {

using Data::ConnectivityChecker;
using Data::ConnectivityStatus;
using EventType = NavigationEventParams::EventType;
using TargetType = NavigationEventParams::NavigationTargetType;

// Holds the navigator for the whole run (until the class-wide state is reset).
struct NavigatorSlot {
    std::unique_ptr<Navigator> navigator;
    static NavigatorSlot& get() { return engine::StaticSlot<NavigatorSlot>::get(); }
    Navigator& create() {
        navigator.reset(new Navigator());
        return *navigator;
    }
};

namespace {
engine::Component* asComponent(ILoadingScreen* screen) {
    return dynamic_cast<engine::Component*>(screen);
}
}  // namespace

Navigator::Navigator() {
    engine::Debug::Log("Created Navigator instance!");
}

Navigator& Navigator::getInstance() {
    NavigatorSlot& slot = NavigatorSlot::get();
    Navigator& nav = slot.navigator ? *slot.navigator : slot.create();
    std::shared_ptr<NavigationEventSystem> hub = NavigationEventSystem::getInstance();
    if (hub != nav.navigationEventSystem_) {
        nav.registerOn(hub);
    }
    return nav;
}

Navigator* Navigator::instance() {
    return engine::StaticSlot<NavigatorSlot>::exists() ? NavigatorSlot::get().navigator.get()
                                                       : nullptr;
}

void Navigator::registerOn(const std::shared_ptr<NavigationEventSystem>& hub) {
    // The old hub's subscription stays: a reset hub has no listeners left anyway.
    navigationEventSystem_ = hub;
    hub->NavigationStartEvent.add(this, &Navigator::HandleNavigationEvent);
}

void Navigator::setLoadingScreenTemplate(std::shared_ptr<const engine::Prefab> screenTemplate,
                                         ComponentType componentType) {
    engine::Debug::Log("Loading screen template set: " +
                       (screenTemplate ? screenTemplate->root().name : std::string("(none)")));
    loadingScreenTemplate_ = std::move(screenTemplate);
    componentType_ = componentType;
}

std::string Navigator::currentScene() const {
    return engine::SceneManager::activeSceneName();
}

void Navigator::HandleNavigationEvent(const NavigationEventParams& param) {
    if (param.type != EventType::START) {
        return;
    }
    currentNavParam = param;
    switch (param.targetType) {
        case TargetType::CAPITOL:
            LoadLevel(SceneNames::INTERFACE_CAPITOL);
            break;
        case TargetType::GAME:
            LoadLevel(param.navigationTarget);
            break;
        case TargetType::GAME_DIFICULTY:
            LoadLevel(SceneNames::DIFFICULTY_SELECTOR);
            break;
        case TargetType::MOVIE:
            LoadLevel(SceneNames::VIDEO_PLAYER);
            break;
        case TargetType::MAIN:
            break;
    }
}

bool Navigator::LoadLevel(const std::string& levelName) {
    if (ILoadingScreen* forced = forcedLoadingScreen_.get()) {
        if (engine::Component* c = asComponent(forced)) {
            engine::Destroy(&c->gameObject());
        }
    }
    forcedLoadingScreen_.reset();
    engine::Application::ResetCursor();

    if (!sceneToLoad_.empty()) {
        engine::Debug::LogWarning("Could not load level " + levelName +
                                  ", because level: " + sceneToLoad_ + " is already loading.");
        return false;
    }
    engine::Debug::Log("Loading:" + levelName);

    if (!loadingScreenTemplate_) {
        loadDirectly(levelName);
        engine::Debug::LogWarning("Loading screen template is not set, loading " + levelName +
                                  " without a loading screen.");
        return true;
    }
    ILoadingScreen* screen = copyTemplate();
    if (!screen) {
        engine::Debug::LogWarning("Could not create loading screen!");
        loadDirectly(levelName);
        return true;
    }
    sceneToLoad_ = levelName;
    loadingScreen_ = screen;
    screen->FadeDone().add(this, &Navigator::HandleFadeDone);
    screen->startFadeIn();
    return true;
}

void Navigator::loadDirectly(const std::string& levelName) {
    if (currentNavParam) {
        currentNavParam->type = EventType::COMPLETE;
    }
    engine::SceneManager::LoadScene(levelName);
}

ILoadingScreen* Navigator::copyTemplate() {
    if (!loadingScreenTemplate_ || !componentType_) {
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(loadingScreenTemplate_->root());
    ILoadingScreen* screen = componentType_(copy);
    if (!screen) {
        engine::DestroyImmediate(&copy);
    }
    return screen;
}

void Navigator::HandleFadeDone(ILoadingScreen* screen, int fState) {
    if (fState == 1) {
        if (!canLoadInterface() && sceneToLoad_ == SceneNames::INTERFACE) {
            startConnectivityWait();
            return;
        }
        if (screen) {
            startSceneLoad(*screen);
        }
        return;
    }
    finishLoad(screen);
}

void Navigator::startSceneLoad(ILoadingScreen& screen) {
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneToLoad_);
    if (!op) {
        // An unknown scene never loads: uncover again instead of covering the display for good.
        engine::Debug::LogWarning("Could not load level " + sceneToLoad_ +
                                  ", the scene does not exist.");
        loadFailed_ = true;
    }
    // Without an operation the screen uncovers at once: no new scene will report its
    // initialisation, and the current one may never do so.
    screen.startFadeOut(op);
}

void Navigator::finishLoad(ILoadingScreen* screen) {
    if (screen) {
        screen->FadeDone().remove(this, &Navigator::HandleFadeDone);
    }
    if (loadFailed_) {
        loadFailed_ = false;
        sceneToLoad_.clear();
        return;
    }
    if (currentNavParam) {
        currentNavParam->type = EventType::COMPLETE;
    } else {
        currentNavParam = NavigationEventParams(EventType::COMPLETE, TargetType::MAIN, "");
    }
    engine::PlatformServices::SetCrashMetadata("LOADED_SCENE", sceneToLoad_);
    sceneToLoad_.clear();
    NavigationEventParams done = *currentNavParam;
    NavigationEventSystem::observed().invoke(done);
    if (navigationEventSystem_ && navigationEventSystem_->NavigationCompleteEvent.count() > 0) {
        navigationEventSystem_->NavigationCompleteEvent.invoke(done);
    }
}

void Navigator::startConnectivityWait() {
    // The wait runs on the load's own screen, which is kept across scene changes and lives as
    // long as the load: on the current scene's navigation manager, a scene change by any other
    // path would end the wait with that scene and leave the navigator loading for good.
    engine::Component* host = asComponent(loadingScreen_.get());
    if (!host) {
        if (!NavigationEventManager::Instance()) {
            NavigationEventSystem::getInstance();
        }
        host = NavigationEventManager::Instance();
    }
    if (!host) {
        engine::Debug::LogWarning("No navigation manager to wait on, loading " + sceneToLoad_ +
                                  " without waiting for the connectivity check.");
        if (ILoadingScreen* screen = loadingScreen_.get()) {
            startSceneLoad(*screen);
        }
        return;
    }
    host->StartCoroutine(WaitForConnectivityCheck());
}

engine::Routine Navigator::WaitForConnectivityCheck() {
    do {
        co_await engine::EndOfFrame{};
    } while (ConnectivityChecker::Status() == ConnectivityStatus::CHECKING);
    HandleFadeDone(loadingScreen_.get(), 1);
}

bool Navigator::canLoadInterface() const {
    return ConnectivityChecker::Status() != ConnectivityStatus::CHECKING;
}

ILoadingScreen* Navigator::ShowLoadingScreenTillNextScene(bool showLoadingText, bool forceVisible) {
    if (forcedLoadingScreen_) {
        return nullptr;
    }
    ILoadingScreen* screen = copyTemplate();
    if (!screen) {
        engine::Debug::LogWarning("Could not create loading screen!");
        return nullptr;
    }
    forcedLoadingScreen_ = screen;
    if (engine::Component* c = asComponent(screen)) {
        c->gameObject().name = "FORCED_LOADING_SCREEN";
    }
    if (showLoadingText) {
        screen->ShowLoadingText();
    }
    if (forceVisible) {
        screen->forceVisible(true);
    } else {
        screen->startFadeIn();
    }
    return screen;
}

ILoadingScreen* Navigator::LoadScemeDelayed(const std::string& levelName) {
    if (!loadingScreenTemplate_) {
        throw InvalidOperationError(
            "LoadScemeDelayed cannot be used while the loading screen template is not set!");
    }
    ILoadingScreen* screen = copyTemplate();
    if (!screen) {
        engine::Debug::LogWarning("Could not create loading screen!");
        return nullptr;
    }
    sceneToLoad_ = levelName;
    loadingScreen_ = screen;
    screen->startFadeIn();
    return screen;
}

}  // namespace NuvUtils
