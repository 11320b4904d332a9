// The yardstick for a pointer frame: a bare Box2D world holding the same boxes, asked for the
// fixtures under a point (QueryAABB, then TestPoint) and the top one picked by its sorting key.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <random>
#include <vector>

namespace {

constexpr float kWidth = 17.7f;
constexpr float kHeight = 10.0f;

// The same layout as the processor's benchmark: boxes of 0.5 to 2 units scattered over the
// screen, or 3-unit boxes all under the centre; each carries a layer and order to pick by.
struct World {
    b2World world{b2Vec2(0, 0)};
    std::vector<int> keys;

    World(int count, bool stacked) {
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> x(-kWidth / 2, kWidth / 2);
        std::uniform_real_distribution<float> y(-kHeight / 2, kHeight / 2);
        std::uniform_real_distribution<float> size(0.5f, 2.0f);
        keys.reserve(count);
        for (int i = 0; i < count; ++i) {
            b2BodyDef def;
            def.position = stacked ? b2Vec2(0, 0) : b2Vec2(x(rng), y(rng));
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            float w = stacked ? 3 : size(rng), h = stacked ? 3 : size(rng);
            box.SetAsBox(w / 2, h / 2);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.userData.pointer = static_cast<uintptr_t>(i);
            body->CreateFixture(&fixture);
            keys.push_back((i % 4) * 1000 + i % 7);
        }
    }
};

struct TopPick : b2QueryCallback {
    b2Vec2 point;
    const std::vector<int>* keys = nullptr;
    int best = -1;
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->TestPoint(point)) {
            int id = static_cast<int>(fixture->GetUserData().pointer);
            if (best < 0 || (*keys)[id] > (*keys)[best]) {
                best = id;
            }
        }
        return true;
    }
};

void box2dQuery(benchmark::State& state, bool stacked) {
    World w(static_cast<int>(state.range(0)), stacked);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-kWidth / 2, kWidth / 2);
    std::uniform_real_distribution<float> y(-kHeight / 2, kHeight / 2);
    std::vector<b2Vec2> points(64);
    for (b2Vec2& p : points) {
        p = stacked ? b2Vec2(0.1f, 0.1f) : b2Vec2(x(rng), y(rng));
    }
    size_t i = 0;
    for (auto _ : state) {
        TopPick pick;
        pick.point = points[i++ % points.size()];
        pick.keys = &w.keys;
        b2AABB box;
        box.lowerBound = pick.point - b2Vec2(0.001f, 0.001f);
        box.upperBound = pick.point + b2Vec2(0.001f, 0.001f);
        w.world.QueryAABB(&pick, box);
        benchmark::DoNotOptimize(pick.best);
    }
}

void BM_Box2dQuerySpread(benchmark::State& state) {
    box2dQuery(state, false);
}
void BM_Box2dQueryStacked(benchmark::State& state) {
    box2dQuery(state, true);
}

}  // namespace

BENCHMARK(BM_Box2dQuerySpread)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2dQueryStacked)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
