/*
 * Times the drawing of one still scene on the CPU: each iteration builds a draw list from the live
 * sprites, then rasterizes it into a texture. The scene is set up once, before timing, with one
 * picture shared by all the sprites. No engine step runs in the loop, so updates are not part of
 * the result.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// A 64 x 64 picture like the content's: a round shape with a soft edge on a transparent ground.
std::shared_ptr<Sprite> roundPicture() {
    constexpr int n = 64;
    auto texture = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Maps pixel centres to -1..1, symmetric about the middle: x = 0 gives -0.984 and x =
            // 63 gives 0.984.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            // Alpha is full up to r = 0.875, where (1 - 0.875) * 8 = 1, and reaches zero at r = 1,
            // a soft rim 4 pixels wide.
            texture->SetPixel(x, y,
                              {0.9f, 0.4f + 0.5f * dx * dx, 0.2f, Mathf::Clamp01((1 - r) * 8)});
        }
    }
    return Sprite::Create(texture, {0, 0, n, n});
}

// 1,000 sprites of 0.64 x 0.64 units (69 x 69 pixels, 2.3 times the frame in all) spread over a
// 1920 x 1080 frame. `transformed` turns and scales each one as well; `alpha` is the sprites'
// colour alpha (below 1 every pixel blends).
void frameOfSprites(benchmark::State& state, bool transformed, float alpha) {
    engine::testing::Harness h;
    Screen::setSize(1920, 1080);
    GameObject::Create("Main Camera").AddComponent<Camera>();
    auto picture = roundPicture();
    // The fixed seed repeats the layout on every run. Turning and scaling draw from the same
    // generator, so from the second sprite on the positions differ from the untransformed variant.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(-8.9f, 8.9f), y(-5, 5), turn(0, 360), scale(0.8f, 1.6f);
    for (int i = 0; i < 1000; ++i) {
        auto& go = GameObject::Create("s");
        go.transform().position({x(random), y(random), 0});
        if (transformed) {
            go.transform().eulerAngles({0, 0, turn(random)});
            float s = scale(random);
            go.transform().localScale({s, s, 1});
        }
        auto& sr = go.AddComponent<SpriteRenderer>();
        sr.sprite = picture;
        sr.color = {1, 1, 1, alpha};
        sr.sortingOrder = i % 7;
    }
    // Declared outside the loop so that allocating the full-size target is not timed.
    render::DrawList list;
    Texture2D target(1920, 1080);
    for (auto _ : state) {
        render::RenderSystem::get().buildFrame(list, 1920, 1080);
        render::SoftwareRasterizer::draw(list, target);
        benchmark::DoNotOptimize(target.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}

void BM_Frame1000Sprites(benchmark::State& state) {
    frameOfSprites(state, false, 1);
}
void BM_Frame1000SpritesTranslucent(benchmark::State& state) {
    frameOfSprites(state, false, 0.9f);
}
void BM_Frame1000SpritesTurnedAndScaled(benchmark::State& state) {
    frameOfSprites(state, true, 1);
}

}  // namespace

BENCHMARK(BM_Frame1000Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1000SpritesTranslucent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1000SpritesTurnedAndScaled)->Unit(benchmark::kMillisecond);
