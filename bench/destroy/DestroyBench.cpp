// Destroying many objects at once: one by one at once, at the end of the frame, and as a scene
// switch does. Every object has a component with a running routine and a pending timer, the
// bookkeeping that once made each destroy scan all the others.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class Busy : public Component {
  public:
    void Start() override {
        StartCoroutine(Tick());
        Invoke([this] { ++ticks; }, 100);
    }
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
    int ticks = 0;
};

std::vector<GameObject*> makeObjects(int count) {
    std::vector<GameObject*> made;
    made.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        made.push_back(&GameObject::Create("busy"));
        made.back()->AddComponent<Busy>();
    }
    return made;
}

void BM_DestroyImmediateEach(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::testing::Harness h;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<GameObject*> made = makeObjects(objects);
        h.step();  // Start: routines and timers begin
        state.ResumeTiming();
        for (GameObject* go : made) {
            DestroyImmediate(go);
        }
        benchmark::DoNotOptimize(SceneManager::activeScene());
    }
    state.counters["objects"] = objects;
}

void BM_DestroyAtEndOfFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::testing::Harness h;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<GameObject*> made = makeObjects(objects);
        h.step();
        for (GameObject* go : made) {
            Destroy(go);
        }
        state.ResumeTiming();
        h.step();
    }
    state.counters["objects"] = objects;
}

// The frame that leaves a scene of N objects for an empty one.
void BM_SceneSwitch(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::testing::Harness h;
    h.registerScene("Full", [objects](Scene&) { makeObjects(objects); });
    h.registerScene("Empty", [](Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        h.loadScene("Full");
        h.step();
        SceneManager::LoadScene("Empty");
        state.ResumeTiming();
        h.step();
    }
    state.counters["objects"] = objects;
}

}  // namespace

BENCHMARK(BM_DestroyImmediateEach)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyAtEndOfFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneSwitch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
