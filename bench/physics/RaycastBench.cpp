#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The visible area of a 16:9 orthographic camera of size 6.
constexpr float kWidth = 21.3f;
constexpr float kHeight = 12.0f;

// `count` colliders spread over one screen, as a crowded game scene would have them: boxes and
// circles of 0.5 to 2 units at depths -5..5, a quarter of them triggers.
void fillScreen(int count) {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> x(-kWidth / 2, kWidth / 2);
    std::uniform_real_distribution<float> y(-kHeight / 2, kHeight / 2);
    std::uniform_real_distribution<float> z(-5, 5);
    std::uniform_real_distribution<float> size(0.5f, 2.0f);
    for (int i = 0; i < count; ++i) {
        GameObject& go = GameObject::Create("c");
        go.transform().position({x(rng), y(rng), z(rng)});
        Collider2D* c = nullptr;
        if (i % 2 == 0) {
            auto& box = go.AddComponent<BoxCollider2D>();
            box.size({size(rng), size(rng)});
            c = &box;
        } else {
            auto& circle = go.AddComponent<CircleCollider2D>();
            circle.radius(size(rng) / 2);
            c = &circle;
        }
        c->isTrigger(i % 4 == 1);
    }
}

std::vector<Vector2> probePoints() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-kWidth / 2, kWidth / 2);
    std::uniform_real_distribution<float> y(-kHeight / 2, kHeight / 2);
    std::vector<Vector2> points(64);
    for (Vector2& p : points) {
        p = {x(rng), y(rng)};
    }
    return points;
}

// The pointer's question: every collider under a screen point, through the camera's ray.
void BM_CameraRayIntersection(benchmark::State& state) {
    engine::testing::Harness h;
    fillScreen(static_cast<int>(state.range(0)));
    h.step();
    std::vector<Vector2> points = probePoints();
    size_t i = 0;
    size_t hits = 0;
    for (auto _ : state) {
        Vector2 p = points[i++ % points.size()];
        auto found = Physics2D::GetRayIntersectionAll(Ray{{p.x, p.y, -10}, {0, 0, 1}});
        hits += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits/ray"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CameraRayIntersection)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// A line across the whole screen, collecting every collider it crosses.
void BM_RaycastAllAcrossTheScreen(benchmark::State& state) {
    engine::testing::Harness h;
    fillScreen(static_cast<int>(state.range(0)));
    h.step();
    std::vector<Vector2> points = probePoints();
    size_t i = 0;
    size_t hits = 0;
    for (auto _ : state) {
        Vector2 p = points[i++ % points.size()];
        auto found = Physics2D::RaycastAll({-kWidth / 2, p.y}, {1, 0}, kWidth);
        hits += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits/ray"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAllAcrossTheScreen)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// What every frame pays to bring the world up to date when nothing has moved.
void BM_SyncTransformsUnmoved(benchmark::State& state) {
    engine::testing::Harness h;
    fillScreen(static_cast<int>(state.range(0)));
    h.step();
    for (auto _ : state) {
        Physics2D::SyncTransforms();
    }
}
BENCHMARK(BM_SyncTransformsUnmoved)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A scene load's share: colliders created, sized and made triggers before any step.
void BM_CreateColliders(benchmark::State& state) {
    for (auto _ : state) {
        engine::testing::Harness h;
        fillScreen(static_cast<int>(state.range(0)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CreateColliders)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
