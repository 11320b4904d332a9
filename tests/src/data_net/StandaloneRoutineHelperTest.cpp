#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "src/data/net/StandaloneRoutineHelper.h"

namespace {

using NuvUtils::Data::StandaloneRoutineHelper;
using NuvUtils::Data::StepRoutine;
using Mode = StandaloneRoutineHelper::DestroyMode;

// Records the frame of each step and ends after `steps` steps; offers a long timed wait in
// between, which the runner must ignore.
StepRoutine Counting(std::vector<int>& frames, int steps) {
    for (int i = 0; i < steps; ++i) {
        frames.push_back(engine::Time::frameCount());
        if (i + 1 < steps) {
            co_yield engine::Seconds{30.0f};
        }
    }
}

StepRoutine FailsOnSecondStep(int& steps) {
    ++steps;
    co_yield nullptr;
    ++steps;
    throw std::runtime_error("step failed");
}

StepRoutine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_yield nullptr;
    }
}

class StandaloneRoutineHelperTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
};

TEST_F(StandaloneRoutineHelperTest, FirstStepRunsInsideStartAndLaterStepsOncePerFrame) {
    std::vector<int> frames;
    h.step();
    int startFrame = engine::Time::frameCount();
    StandaloneRoutineHelper::StartRoutine(Counting(frames, 3), "RUNNER", Mode::NONE, false);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], startFrame);
    h.runFrames(5);
    // The 30 s wait the routine offered is ignored: one step per frame.
    EXPECT_EQ(frames, (std::vector<int>{startFrame, startFrame + 1, startFrame + 2}));
}

TEST_F(StandaloneRoutineHelperTest, DestroyModesDecideWhenTheObjectGoes) {
    struct Case {
        Mode mode;
        bool presentRightAfterStart;
        bool presentAfterFrame;
    };
    const Case cases[] = {
        {Mode::NONE, true, true},
        {Mode::DELAYED, true, false},
        {Mode::IMMIDIATE, false, false},
    };
    for (const Case& c : cases) {
        std::vector<int> frames;
        const std::string name = "RUNNER_" + std::to_string(static_cast<int>(c.mode));
        // A routine that ends on its first step, which runs inside StartRoutine.
        StandaloneRoutineHelper::StartRoutine(Counting(frames, 1), name, c.mode, false);
        EXPECT_EQ(engine::GameObject::Find(name) != nullptr, c.presentRightAfterStart) << name;
        h.step();
        EXPECT_EQ(engine::GameObject::Find(name) != nullptr, c.presentAfterFrame) << name;
    }
}

TEST_F(StandaloneRoutineHelperTest, DelayedObjectGoesAtTheEndOfTheFrameInWhichTheRoutineEnds) {
    std::vector<int> frames;
    StandaloneRoutineHelper::StartRoutine(Counting(frames, 3), "RUNNER", Mode::DELAYED, false);
    h.step();
    EXPECT_NE(engine::GameObject::Find("RUNNER"), nullptr);
    h.step();  // third and last step
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_EQ(engine::GameObject::Find("RUNNER"), nullptr);
}

TEST_F(StandaloneRoutineHelperTest, AFailingStepRemovesTheObjectAndIsLogged) {
    int steps = 0;
    StandaloneRoutineHelper::StartRoutine(FailsOnSecondStep(steps), "RUNNER", Mode::DELAYED, false);
    h.runFrames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(engine::GameObject::Find("RUNNER"), nullptr);
    EXPECT_EQ(h.logs().countContaining("step failed"), 1);
}

TEST_F(StandaloneRoutineHelperTest, ARunnerOnAGivenObjectUsesThatObject) {
    int steps = 0;
    engine::GameObject& target = engine::GameObject::Create("TARGET");
    StandaloneRoutineHelper::StartRoutine(Forever(steps), target, Mode::NONE, false);
    EXPECT_NE(target.GetComponent<StandaloneRoutineHelper>(), nullptr);
    h.runFrames(2);
    EXPECT_EQ(steps, 3);
}

class SceneChangeTest : public StandaloneRoutineHelperTest {
  protected:
    void SetUp() override {
        h.registerScene("A", [](engine::Scene&) {});
        h.registerScene("B", [](engine::Scene&) {});
        h.loadScene("A");
    }
};

TEST_F(SceneChangeTest, WithoutPersistenceASceneChangeStopsTheRoutineAndTakesTheObject) {
    int steps = 0;
    StandaloneRoutineHelper::StartRoutine(Forever(steps), "RUNNER", Mode::DELAYED, false);
    h.loadScene("B");
    int stepsAtSwitch = steps;
    h.runFrames(3);
    EXPECT_EQ(steps, stepsAtSwitch);
    EXPECT_EQ(engine::GameObject::Find("RUNNER"), nullptr);
}

TEST_F(SceneChangeTest, APersistentRunnerKeepsGoingAcrossSceneLoads) {
    int steps = 0;
    StandaloneRoutineHelper::StartRoutine(Forever(steps), "RUNNER", Mode::DELAYED, true);
    h.loadScene("B");
    int stepsAtSwitch = steps;
    h.runFrames(3);
    EXPECT_EQ(steps, stepsAtSwitch + 3);
    EXPECT_NE(engine::GameObject::Find("RUNNER"), nullptr);
}

TEST(StepRoutine, FromStepsCallsTheStepUntilItSaysStop) {
    int calls = 0;
    StepRoutine routine = StepRoutine::FromSteps([&] { return ++calls < 3; });
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(routine.done());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(calls, 3);
}

}  // namespace
