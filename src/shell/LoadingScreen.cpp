#include "src/shell/LoadingScreen.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "src/shell/LoadingScreenTextConfig.h"
#include "src/shell/PointerCapture.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/SceneNames.h"
#include "src/shell/ShellSettings.h"

namespace NuvUtils {

using engine::Color;

namespace {
constexpr Color kOpaqueWhite{1, 1, 1, 1};
constexpr Color kClearWhite{1, 1, 1, 0};

bool isOpaqueWhite(Color c) {
    float d = (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1) +
              (c.a - 1) * (c.a - 1);
    return d < 1e-10f;
}

engine::Tween fadeRenderer(engine::SpriteRenderer& r, Color to, float duration) {
    return engine::Tweens::To(
               &r, [&r] { return r.color; }, [&r](Color c) { r.color = c; }, to, duration)
        .SetEase(engine::Ease::Linear);
}
}  // namespace

engine::TextMesh* LoadingScreen::text() const {
    return static_cast<engine::TextMesh*>(textRenderer.get());
}

engine::SpriteRenderer* LoadingScreen::animRenderer() const {
    engine::GameObject* anim = animObject.get();
    return anim ? anim->GetComponent<engine::SpriteRenderer>() : nullptr;
}

std::vector<engine::SpriteRenderer*> LoadingScreen::parts() const {
    std::vector<engine::SpriteRenderer*> out;
    for (const auto& character : characters) {
        if (engine::SpriteRenderer* r = character.get()) {
            out.push_back(r);
        }
    }
    if (engine::SpriteRenderer* r = animRenderer()) {
        out.push_back(r);
    }
    if (engine::SpriteRenderer* r = bg.get()) {
        out.push_back(r);
    }
    return out;
}

void LoadingScreen::Awake() {
    for (engine::SpriteRenderer* r : parts()) {
        r->color = kClearWhite;
    }
    engine::DontDestroyOnLoad(gameObject());
}

void LoadingScreen::Update() {
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Vector3 at = camera->transform().position();
        transform().position({at.x, at.y, 0});
    }
}

void LoadingScreen::OnDestroy() {
    CleanupTweens();
}

void LoadingScreen::SetColor(Color color) {
    for (const auto& character : characters) {
        if (engine::SpriteRenderer* r = character.get()) {
            fadeRenderer(*r, color, duration);
        }
    }
    if (engine::SpriteRenderer* r = animRenderer()) {
        fadeRenderer(*r, color, duration);
    }
    if (engine::TextMesh* t = text()) {
        engine::Tweens::To(
            t, [t] { return t->color.a; },
            [t](float a) {
                t->color = Color{t->color.r, t->color.g, t->color.b, a};
            },
            color.a, duration)
            .SetEase(engine::Ease::Linear);
    }
    if (engine::SpriteRenderer* r = bg.get()) {
        fadeRenderer(*r, color, duration).OnComplete([this, color] { fadeFinished(color); });
    } else {
        // Without a background nothing would ever report the end of the fade.
        Invoke([this, color] { fadeFinished(color); }, duration);
    }
}

void LoadingScreen::fadeFinished(Color color) {
    if (isOpaqueWhite(color)) {
        fadeDone.invoke(this, 1);
        return;
    }
    IPointerCapture* pointer = PointerCapture::find();
    if (pointer && engine::SceneManager::activeSceneName() != SceneNames::INTERFACE &&
        !ShellSettings::OfflineVideoStorage()) {
        pointer->captureEvents(true);
    }
    fadeDone.invoke(this, 0);
    engine::Destroy(&gameObject());
}

void LoadingScreen::startFadeIn() {
    if (IPointerCapture* pointer = PointerCapture::find()) {
        pointer->captureEvents(false);
    }
    SetColor(kOpaqueWhite);
}

void LoadingScreen::startFadeOut(std::shared_ptr<engine::AsyncOperation> op) {
    StartCoroutine(waitAndUncover(std::move(op)));
}

engine::Routine LoadingScreen::waitAndUncover(std::shared_ptr<engine::AsyncOperation> op) {
    do {
        co_await engine::EndOfFrame{};
    } while (op && !op->isDone());
    // Without a load the monitor is the current scene's, which may never become ready.
    SceneInitMonitor* monitor = op ? SceneInitMonitor::Instance() : nullptr;
    if (monitor && !monitor->IsInitDone()) {
        co_await monitor->WaitForInitDone(0);
    }
    SetColor(kClearWhite);
}

void LoadingScreen::ShowLoadingText() {
    LoadingScreenTextConfig config = LoadingScreenTextConfig::GetConfig();
    engine::GameObject& holder = engine::GameObject::Create("LoadingText", &transform());
    engine::TextMesh& t = holder.AddComponent<engine::TextMesh>();

    engine::SpriteRenderer* layerSource = bg.get();
    if (!layerSource) {
        layerSource = animRenderer();
    }
    if (!layerSource && !characters.empty()) {
        layerSource = characters.front().get();
    }
    if (!layerSource) {
        throw std::runtime_error("No sprite renderer to copy sorting layer from");
    }
    t.sortingLayerName(layerSource->sortingLayerName());
    t.sortingOrder = config.SortingOrder;
    t.alignment = config.GetAlignment();
    t.color = Color{config.TextColor.r, config.TextColor.g, config.TextColor.b, 0};
    t.text = config.Text;
    t.fontSize = static_cast<float>(config.FontSize);
    holder.transform().position(config.Position);
    t.size = {config.Width, config.Height};
    textRenderer = &t;
}

void LoadingScreen::forceVisible(bool visible) {
    Color color = visible ? kOpaqueWhite : kClearWhite;
    for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        r->color = color;
    }
    if (engine::TextMesh* t = text()) {
        t->color = color;
    }
}

void LoadingScreen::CleanupTweens() {
    engine::Debug::Log("Cleaning up tweens");
    if (engine::SpriteRenderer* r = bg.get()) {
        engine::Tweens::Kill(r, false);
    }
    for (const auto& character : characters) {
        if (engine::SpriteRenderer* r = character.get()) {
            engine::Tweens::Kill(r, false);
        }
    }
    if (engine::TextMesh* t = text()) {
        engine::Tweens::Kill(t, false);
    }
    if (engine::GameObject* anim = animObject.get()) {
        engine::Tweens::Kill(anim, false);
        if (engine::SpriteRenderer* r = animRenderer()) {
            engine::Tweens::Kill(r, false);
        }
    }
}

}  // namespace NuvUtils
