#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "src/shell/ILoadingScreen.h"

namespace engine {
class TextMesh;
}  // namespace engine

namespace NuvUtils {

// The navigator's loading screen: a background, characters, an optional animated object and
// an optional text that fade in over the current scene, follow the camera through the scene
// change, wait for the next scene to load and initialise, then fade out and remove themselves.
class LoadingScreen : public engine::Component, public ILoadingScreen {
  public:
    LoadingScreen() = default;
    LoadingScreen(const LoadingScreen&) = default;

    FadeDoneEvent& FadeDone() override { return fadeDone; }
    // Switches pointer processing off and fades to opaque white.
    void startFadeIn() override;
    void startFadeOut(std::shared_ptr<engine::AsyncOperation> op) override;
    // Adds the text of the "loadingScreenTextConfig" resource under the screen. Throws
    // std::runtime_error "No sprite renderer to copy sorting layer from" when the screen has no
    // sprite renderer.
    void ShowLoadingText() override;
    float getDuration() override { return duration; }
    // true: every sprite of the screen and the text opaque white at once; false: all
    // transparent at once.
    void forceVisible(bool visible) override;
    void CleanupTweens() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The loading text, once ShowLoadingText has made it.
    engine::TextMesh* text() const;

    // Length of each fade in seconds.
    float duration = 0.5f;
    // The background; its fade carries the completion.
    engine::Ref<engine::SpriteRenderer> bg;
    // Sprites faded together with the background.
    std::vector<engine::Ref<engine::SpriteRenderer>> characters;
    // Optional object with a sprite renderer, faded too.
    engine::Ref<engine::GameObject> animObject;

  private:
    // Tweens every part to `color` (the text only in alpha) over `duration`.
    void SetColor(engine::Color color);
    void fadeFinished(engine::Color color);
    engine::Routine waitAndUncover(std::shared_ptr<engine::AsyncOperation> op);
    engine::SpriteRenderer* animRenderer() const;
    // Each sprite renderer of the screen's parts, in the order they fade.
    std::vector<engine::SpriteRenderer*> parts() const;

    FadeDoneEvent fadeDone;
    // The loading text's renderer (a TextMesh), kept as a component so this header needs only
    // its name.
    engine::Ref<engine::Component> textRenderer;
};

}  // namespace NuvUtils
