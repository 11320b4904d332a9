// One engine frame with many live objects, each with an updating component, a running routine
// and a running tween; the single-feature variants show what each part costs.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Each part is one bit, so a mask can hold any combination: kAll is 1 | 2 | 4 = 7, and 7 & kTween
// gives 4, which counts as true.
enum Parts : int { kUpdate = 1, kRoutine = 2, kTween = 4, kAll = kUpdate | kRoutine | kTween };

class Busy : public Component {
  public:
    explicit Busy(int parts = kAll) : parts_(parts) {}

    void Start() override {
        if (parts_ & kRoutine) {
            StartCoroutine(Tick());
        }
        if (parts_ & kTween) {
            // The target keeps the object's own x, so an object placed at (37, 0, 0) is tweened to
            // (37, 1, 0) and moves along y alone.
            float x = transform().position().x;
            Tweens::Move(transform(), {x, 1, 0}, 1).SetLoops(-1, LoopType::Yoyo);
        }
    }
    void Update() override {
        if (parts_ & kUpdate) {
            elapsed += Time::deltaTime();
        }
    }
    Routine Tick() {
        // Suspends before counting, so ticks holds the number of resumptions. The loop has no
        // exit, which keeps the routine alive for as many frames as the benchmark runs.
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }

    float elapsed = 0;
    int ticks = 0;

  private:
    int parts_;
};

void runFrames(benchmark::State& state, int parts) {
    const int objects = static_cast<int>(state.range(0));
    engine::testing::Harness h;
    for (int i = 0; i < objects; ++i) {
        GameObject& go = GameObject::Create("busy");
        go.transform().position({static_cast<float>(i % 100), 0, 0});
        go.AddComponent<Busy>(parts);
    }
    h.step();  // Start: routines and tweens begin
    for (auto _ : state) {
        h.step();
    }
    // One item is one object in one frame: 500 iterations over 1,000 objects give 500,000 items,
    // so rates compare across object counts.
    state.SetItemsProcessed(state.iterations() * objects);
    state.counters["objects"] = objects;
}

// The frame in which every object goes (end-of-frame destroys), as on a scene switch.
void BM_FrameDestroyingAll(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::testing::Harness h;
    std::vector<GameObject*> made;
    for (auto _ : state) {
        state.PauseTiming();
        // Pointers from the previous iteration refer to objects already destroyed; they are
        // dropped without being read.
        made.clear();
        for (int i = 0; i < objects; ++i) {
            made.push_back(&GameObject::Create("busy"));
            made.back()->AddComponent<Busy>(kAll);
        }
        // Lets Start run untimed, so each object has a routine and a tween to tear down when the
        // destroys take effect.
        h.step();
        for (GameObject* go : made) {
            Destroy(go);
        }
        state.ResumeTiming();
        // Only this step is timed; creation, the first step and the Destroy calls fall inside the
        // pause.
        h.step();
    }
    state.counters["objects"] = objects;
}

void BM_FrameTick(benchmark::State& state) {
    runFrames(state, kAll);
}
void BM_FrameTickUpdateOnly(benchmark::State& state) {
    runFrames(state, kUpdate);
}
void BM_FrameTickRoutineOnly(benchmark::State& state) {
    runFrames(state, kRoutine);
}
void BM_FrameTickTweenOnly(benchmark::State& state) {
    runFrames(state, kTween);
}

}  // namespace

BENCHMARK(BM_FrameTick)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTickUpdateOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTickRoutineOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTickTweenOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDestroyingAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
