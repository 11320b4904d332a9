#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"

using namespace engine;
using NuvUtils::Events::MouseEventProccessor;
using NuvUtils::Events::MouseEventSystem;
using NuvUtils::Events::MouseEventType;

namespace {

// The visible area of the default camera (orthographic size 5) on a 1920 x 1080 screen.
constexpr float kWidth = 17.7f;
constexpr float kHeight = 10.0f;

// A scene of `count` buttons: sprites of 0.5 to 2 units with a collider, a listener and one of
// four numbered sorting layers. Spread: scattered over the screen, as in a game; stacked: all
// under the screen centre, the worst case for ordering.
struct Scene {
    engine::testing::Harness h;
    Camera* camera = nullptr;
    long events = 0;

    Scene(int count, bool stacked) {
        SortingLayer::setLayers({"Default", "Layer0", "Layer1", "Layer2", "Layer10"});
        GameObject& eye = GameObject::Create("Main Camera");
        eye.transform().position({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> x(-kWidth / 2, kWidth / 2);
        std::uniform_real_distribution<float> y(-kHeight / 2, kHeight / 2);
        std::uniform_real_distribution<float> size(0.5f, 2.0f);
        const char* layers[] = {"Layer0", "Layer1", "Layer2", "Layer10"};
        for (int i = 0; i < count; ++i) {
            GameObject& go = GameObject::Create("button");
            go.transform().position(stacked ? Vector3{0, 0, 0} : Vector3{x(rng), y(rng), 0});
            go.AddComponent<BoxCollider2D>().size(stacked ? Vector2{3, 3}
                                                          : Vector2{size(rng), size(rng)});
            auto& renderer = go.AddComponent<SpriteRenderer>();
            renderer.sortingLayerName(layers[i % 4]);
            renderer.sortingOrder = i % 7;
            go.AddComponent<MouseEventSystem>().MouseEvent.add(
                [this](GameObject*, MouseEventType) { ++events; });
        }
        MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
        h.step();
    }

    // Screen points to probe: random ones, or the centre when stacked.
    std::vector<Vector3> probes(bool stacked) const {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-kWidth / 2, kWidth / 2);
        std::uniform_real_distribution<float> y(-kHeight / 2, kHeight / 2);
        std::vector<Vector3> points(64);
        for (Vector3& p : points) {
            Vector3 world = stacked ? Vector3{0.1f, 0.1f, 0} : Vector3{x(rng), y(rng), 0};
            p = camera->WorldToScreenPoint(world);
        }
        return points;
    }
};

// The bare engine question: every collider under the screen point, through the camera's ray.
void rayIntersection(benchmark::State& state, bool stacked) {
    Scene scene(static_cast<int>(state.range(0)), stacked);
    std::vector<Vector3> points = scene.probes(stacked);
    size_t i = 0;
    size_t hits = 0;
    for (auto _ : state) {
        Ray ray = scene.camera->ScreenPointToRay(points[i++ % points.size()]);
        auto found = Physics2D::GetRayIntersectionAll(ray);
        hits += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits/ray"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// The same question as the processor asks it: a 2D cast from the ray's origin along its
// direction in the plane (zero for the camera's straight view), every collider holding the point.
void pointCast(benchmark::State& state, bool stacked) {
    Scene scene(static_cast<int>(state.range(0)), stacked);
    std::vector<Vector3> points = scene.probes(stacked);
    size_t i = 0;
    for (auto _ : state) {
        Ray ray = scene.camera->ScreenPointToRay(points[i++ % points.size()]);
        auto found = Physics2D::RaycastAll(ray.origin.xy(), ray.direction.xy());
        benchmark::DoNotOptimize(found.data());
    }
}

// One processed pointer frame at a new place each time: the button went down and up (down, up,
// click) and the hover moves there (exit, enter), with hover events on. The input state is
// taken once; taking a frame's input is the engine's work, not the processor's.
void pointerFrame(benchmark::State& state, bool stacked) {
    Scene scene(static_cast<int>(state.range(0)), stacked);
    std::vector<Vector3> points = scene.probes(stacked);
    MouseEventProccessor* processor = MouseEventProccessor::Instance();
    Input::queue({InputEvent::Kind::MouseDown, points[0].xy(), 0, KeyCode::None});
    Input::queue({InputEvent::Kind::MouseUp, points[0].xy(), 0, KeyCode::None});
    Input::beginFrame();
    size_t i = 0;
    for (auto _ : state) {
        processor->CheckPosition(points[i++ % points.size()]);
    }
    state.counters["events/frame"] =
        static_cast<double>(scene.events) / static_cast<double>(state.iterations());
}

// The processor's own share of a frame, beside the bare query below: the screen point through
// the main camera into the scene, the hit test and the pick of the top hit, with no event
// delivered.
void pointerPick(benchmark::State& state, bool stacked) {
    Scene scene(static_cast<int>(state.range(0)), stacked);
    std::vector<Vector3> points = scene.probes(stacked);
    MouseEventProccessor* processor = MouseEventProccessor::Instance();
    size_t i = 0;
    size_t hits = 0;
    for (auto _ : state) {
        Collider2D* top = processor->topHit(points[i++ % points.size()]);
        hits += top != nullptr;
        benchmark::DoNotOptimize(top);
    }
    state.counters["top/probe"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// The floor under all of it: Box2D alone, with the same boxes, asked QueryAABB + TestPoint at
// the same points, and the top picked by layer, then order, then age, as plain numbers.
void bareBox2D(benchmark::State& state, bool stacked) {
    int count = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0, 0));
    struct Rank {
        int layer, order, index;
    };
    std::vector<Rank> ranks;
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> x(-kWidth / 2, kWidth / 2);
    std::uniform_real_distribution<float> y(-kHeight / 2, kHeight / 2);
    std::uniform_real_distribution<float> size(0.5f, 2.0f);
    const int layerRanks[] = {0, 1, 2, 10};
    for (int i = 0; i < count; ++i) {
        b2BodyDef def;
        // Drawn in the scene's order (x before y), so both hold the same boxes.
        float px = stacked ? 0 : x(rng);
        float py = stacked ? 0 : y(rng);
        def.position = b2Vec2(px, py);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        float w = stacked ? 3 : size(rng), hgt = stacked ? 3 : size(rng);
        box.SetAsBox(w / 2, hgt / 2);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.userData.pointer = static_cast<uintptr_t>(i);
        body->CreateFixture(&fixture);
        ranks.push_back({layerRanks[i % 4], i % 7, i});
    }
    std::mt19937 probeRng(7);
    std::vector<b2Vec2> points(64);
    for (b2Vec2& p : points) {
        float px = stacked ? 0.1f : x(probeRng);
        float py = stacked ? 0.1f : y(probeRng);
        p = b2Vec2(px, py);
    }
    struct TopPick : b2QueryCallback {
        b2Vec2 point;
        const std::vector<Rank>* ranks = nullptr;
        const Rank* top = nullptr;
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->TestPoint(point)) {
                const Rank& r = (*ranks)[fixture->GetUserData().pointer];
                if (!top || std::tie(r.layer, r.order, r.index) >
                                std::tie(top->layer, top->order, top->index)) {
                    top = &r;
                }
            }
            return true;
        }
    };
    size_t i = 0;
    size_t hits = 0;
    for (auto _ : state) {
        TopPick pick;
        pick.point = points[i++ % points.size()];
        pick.ranks = &ranks;
        b2AABB aabb;
        aabb.lowerBound = aabb.upperBound = pick.point;
        world.QueryAABB(&pick, aabb);
        hits += pick.top != nullptr;
        benchmark::DoNotOptimize(pick.top);
    }
    state.counters["top/probe"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_BareBox2DSpread(benchmark::State& state) {
    bareBox2D(state, false);
}
void BM_BareBox2DStacked(benchmark::State& state) {
    bareBox2D(state, true);
}

void BM_RayIntersectionSpread(benchmark::State& state) {
    rayIntersection(state, false);
}
void BM_PointCastSpread(benchmark::State& state) {
    pointCast(state, false);
}
void BM_PointerFrameSpread(benchmark::State& state) {
    pointerFrame(state, false);
}
void BM_PointerPickSpread(benchmark::State& state) {
    pointerPick(state, false);
}
void BM_PointerPickStacked(benchmark::State& state) {
    pointerPick(state, true);
}
void BM_RayIntersectionStacked(benchmark::State& state) {
    rayIntersection(state, true);
}
void BM_PointCastStacked(benchmark::State& state) {
    pointCast(state, true);
}
void BM_PointerFrameStacked(benchmark::State& state) {
    pointerFrame(state, true);
}

BENCHMARK(BM_BareBox2DSpread)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DStacked)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RayIntersectionSpread)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointCastSpread)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerFrameSpread)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerPickSpread)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerPickStacked)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RayIntersectionStacked)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointCastStacked)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerFrameStacked)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
