#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "src/shell/ILoadingScreen.h"

namespace shell_test {

// A loading screen the test drives by hand: it records what the navigator asks of it and
// reports covered / uncovered only when the test says so.
class FakeLoadingScreen : public engine::Component, public NuvUtils::ILoadingScreen {
  public:
    FadeDoneEvent& FadeDone() override { return fadeDone; }
    void startFadeIn() override { calls.push_back("startFadeIn"); }
    void startFadeOut(std::shared_ptr<engine::AsyncOperation> op) override {
        calls.push_back("startFadeOut");
        operation = std::move(op);
    }
    void ShowLoadingText() override { calls.push_back("ShowLoadingText"); }
    float getDuration() override { return 0.5f; }
    void forceVisible(bool visible) override {
        calls.push_back(visible ? "forceVisible(true)" : "forceVisible(false)");
    }
    void CleanupTweens() override { calls.push_back("CleanupTweens"); }

    void Awake() override { engine::DontDestroyOnLoad(gameObject()); }

    // The display is covered now.
    void covered() { fadeDone.invoke(this, 1); }
    // The display is uncovered again: report and go, as the real screen does.
    void uncovered() {
        fadeDone.invoke(this, 0);
        engine::Destroy(&gameObject());
    }

    FadeDoneEvent fadeDone;
    std::vector<std::string> calls;
    std::shared_ptr<engine::AsyncOperation> operation;
};

// A template holding one fake screen.
inline std::shared_ptr<engine::Prefab> fakeScreenTemplate() {
    auto root = std::make_unique<engine::GameObject>("LoadingScreen");
    root->AddComponent<FakeLoadingScreen>();
    return std::make_shared<engine::Prefab>(std::move(root), "test");
}

// A template without any loading-screen component.
inline std::shared_ptr<engine::Prefab> emptyTemplate() {
    return std::make_shared<engine::Prefab>(std::make_unique<engine::GameObject>("Empty"), "test");
}

}  // namespace shell_test
