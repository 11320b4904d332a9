/*
 * Checks a component that shows one child object out of a list and hides the others. The fixture
 * configures three looks on an inactive object, and wake() starts it and runs one frame. The tests
 * contrast two ways of changing the look: the setter, which draws at once, clamps with a warning
 * and raises an event, and a direct field write, which is drawn in the next frame, clamped without
 * warning or event. Visibility is read from the looks themselves, while events collect in the
 * changes list. Further tests cover saved components, a sequence without looks and the array
 * helper.
 */
#include "src/visual/ObjectSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;

// Returned switched off, so a test can still set fields on the components it adds before they
// start.
GameObject& inactiveObject(const char* name) {
    GameObject& go = GameObject::Create(name);
    go.SetActive(false);
    return go;
}
using NuvUtils::Visual::ObjectSequence;

// Counts how often its object is shown and hidden, so a test can tell a redraw from no change.
struct VisibilityProbe : engine::Component {
    int shown = 0;
    int hidden = 0;
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
};

class ObjectSequenceTest : public ::testing::Test {
  protected:
    // A sequence of three looks, all visible before it starts, configured while its object is
    // still inactive (as a scene file does), then woken.
    ObjectSequenceTest() {
        // Children and SavedComponents are filled in step, so index i in both lists refers to the
        // same look.
        for (const char* name : {"A", "B", "C"}) {
            GameObject& look = GameObject::Create(name, &root.transform());
            look.AddComponent<engine::SpriteRenderer>();
            seq.children.emplace_back(look);
            seq.SavedComponents.emplace_back(look.GetComponent<engine::SpriteRenderer>());
        }
        seq.CurrentChildChanged.add([this](ObjectSequence& s, uint32_t index) {
            // The event must carry the sequence that raised it, compared by address.
            EXPECT_EQ(&s, &seq);
            changes.push_back(index);
        });
    }

    void wake() {
        root.SetActive(true);
        h.step();
    }
    GameObject& look(int i) { return *seq.children[i]; }
    std::vector<bool> visible() {
        std::vector<bool> out;
        for (auto& child : seq.children) {
            // Reads each look's own active flag, which gives the same answer whether or not the
            // parent is active.
            out.push_back(child->activeSelf());
        }
        return out;
    }
    VisibilityProbe& probe(int i) { return look(i).AddComponent<VisibilityProbe>(); }

    engine::testing::Harness h;
    // Inactive until wake(), so that the components wake with their fields set.
    GameObject& root = inactiveObject("Seq");
    ObjectSequence& seq = root.AddComponent<ObjectSequence>();
    std::vector<uint32_t> changes;
};

TEST_F(ObjectSequenceTest, StartShowsOnlyTheCurrentLookWithoutAnEvent) {
    // Both index fields get the same value, so the start finds no pending change and has nothing
    // to report.
    seq._currentChild = 1;
    seq._actualCurrentChild = 1;
    wake();
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(seq.CurrentChild(), &look(1));
    EXPECT_TRUE(changes.empty());
}

TEST_F(ObjectSequenceTest, SettingTheIndexShowsThatLookAndReportsIt) {
    wake();
    seq.CurrentChildIndex(2);
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(seq.CurrentChildIndex(), 2u);
    EXPECT_EQ(seq.CurrentChild(), &look(2));
    EXPECT_EQ(changes, (std::vector<uint32_t>{2}));
    EXPECT_EQ(h.logs().entries().size(), 0u);
}

TEST_F(ObjectSequenceTest, AnIndexPastTheEndShowsTheLastLookWithAWarning) {
    wake();
    const std::vector<std::pair<int, std::string>> cases = {
        {5, "Cannot set current sprite index to 5, using 2 instead!"},
        {3, "Cannot set current sprite index to 3, using 2 instead!"},
        {-1, "Cannot set current sprite index to -1, using 2 instead!"},
    };
    // Going back to 0 and clearing the list makes the later event belong to the refused value
    // alone. For 5 the sequence warns, uses 2, the last of three looks, and reports 2 rather than
    // 5. A value of -1 also ends at the last look, not the first.
    for (const auto& [value, warning] : cases) {
        seq.setCurrentChildIndex(0);
        changes.clear();
        seq.setCurrentChildIndex(value);
        EXPECT_EQ(visible(), (std::vector<bool>{false, false, true})) << value;
        EXPECT_EQ(seq.CurrentChildIndex(), 2u) << value;
        EXPECT_EQ(changes, (std::vector<uint32_t>{2})) << value;
        EXPECT_EQ(h.logs().count(engine::LogType::Warning, warning), 1) << value;
    }
    // The unsigned argument must give the same text as the signed one, which raises the count for
    // this message from one to two.
    seq.setCurrentChildIndex(5u);
    EXPECT_EQ(h.logs().count("Cannot set current sprite index to 5, using 2 instead!"), 2);
}

TEST_F(ObjectSequenceTest, SettingTheSameIndexTwiceReportsTwiceButDrawsOnce) {
    wake();
    // Look 0 is visible and look 1 hidden when the probes are attached, so the first switch should
    // hide a once and show b once.
    VisibilityProbe& a = probe(0);
    VisibilityProbe& b = probe(1);
    a.shown = 0;
    seq.setCurrentChildIndex(1);
    EXPECT_EQ(a.hidden, 1);
    EXPECT_EQ(b.shown, 1);
    // The repeated index adds a second event, but the counters must stand still: a look already in
    // the right state is not toggled again.
    seq.setCurrentChildIndex(1);
    EXPECT_EQ(changes, (std::vector<uint32_t>{1, 1}));
    EXPECT_EQ(a.hidden, 1);
    EXPECT_EQ(b.shown, 1);
    EXPECT_EQ(b.hidden, 0);
}

TEST_F(ObjectSequenceTest, DrawingRepairsLooksShownFromOutside) {
    wake();
    seq.setCurrentChildIndex(1);
    // Switched on behind the sequence's back, so two looks are now visible while the stored index
    // is still 1. Setting 1 again must therefore check the other looks and not return early on an
    // equal index.
    look(0).SetActive(true);
    seq.setCurrentChildIndex(1);
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));
}

TEST_F(ObjectSequenceTest, ADirectWriteIsDrawnInTheNextFrameSilentlyAndClamped) {
    wake();
    // Bypasses the setter, so the old look stays visible until the next frame compares the fields.
    seq._currentChild = 1;
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    h.step();
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));

    // 9 is clamped to 2, the last index, and the corrected value is written back to both fields.
    // Unlike the setter, this path leaves the log and the event list empty.
    seq._currentChild = 9;
    h.step();
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(seq.CurrentChildIndex(), 2u);
    EXPECT_EQ(seq._actualCurrentChild, 2u);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(h.logs().entries().size(), 0u);
}

TEST_F(ObjectSequenceTest, ADirectWriteBeforeWakingIsDrawnAtOnce) {
    seq._currentChild = 2;
    // No frame is run here: activation alone has to draw the look.
    root.SetActive(true);
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
}

TEST_F(ObjectSequenceTest, RandomStartPicksEveryLookAndReportsIt) {
    seq.startRandom = true;
    wake();
    // A random start goes on record with one event, whereas a start at a fixed index raises none.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_LT(changes[0], 3u);
    EXPECT_EQ(seq.CurrentChild(), &look(changes[0]));
    const std::vector<bool> now = visible();
    EXPECT_EQ(std::count(now.begin(), now.end(), true), 1);

    std::set<uint32_t> seen;
    // A fixed seed makes the hundred draws repeatable, so the check that all three looks turn up
    // cannot fail by chance from run to run.
    engine::Random::InitState(7);
    for (int i = 0; i < 100; ++i) {
        seq.setRandomCurrentChildIndex();
        seen.insert(seq.CurrentChildIndex());
    }
    EXPECT_EQ(seen, (std::set<uint32_t>{0, 1, 2}));
}

TEST_F(ObjectSequenceTest, SavedComponentsAreReadPerLookAndByType) {
    wake();
    EXPECT_EQ(seq.GetSavedComponentAt<engine::SpriteRenderer>(1),
              look(1).GetComponent<engine::SpriteRenderer>());
    seq.setCurrentChildIndex(2);
    EXPECT_EQ(seq.GetCurrentSavedComponent<engine::SpriteRenderer>(),
              look(2).GetComponent<engine::SpriteRenderer>());
    // Asking for the base class Renderer must find the stored SpriteRenderer, so the lookup
    // matches by inheritance and not by exact type.
    EXPECT_EQ(seq.GetCurrentSavedComponent<engine::Renderer>(),
              look(2).GetComponent<engine::SpriteRenderer>());

    // An index past the end falls back to the last look, as the setter does, and logs a warning of
    // its own.
    EXPECT_EQ(seq.GetSavedComponentAt<engine::SpriteRenderer>(7),
              look(2).GetComponent<engine::SpriteRenderer>());
    EXPECT_TRUE(h.logs().contains(engine::LogType::Warning,
                                  "Cannot get saved compoment 7, using 2 instead!"));

    // The entry exists but is not a Camera, so the result is null together with one logged error.
    EXPECT_EQ(seq.GetSavedComponentAt<engine::Camera>(0), nullptr);
    EXPECT_EQ(h.logs().count(engine::LogType::Error, "Type missmatch, returning null"), 1);
}

TEST_F(ObjectSequenceTest, MissingSavedComponentsReadAsNull) {
    // Leaves one saved component for three looks. Index 2 is still a valid look, so it is not
    // clamped, yet it has no entry and must read as null with the type error.
    seq.SavedComponents.resize(1);
    wake();
    EXPECT_EQ(seq.GetSavedComponentAt<engine::SpriteRenderer>(2), nullptr);
    EXPECT_EQ(h.logs().count(engine::LogType::Error, "Type missmatch, returning null"), 1);
}

TEST(ObjectSequenceEmpty, ASequenceWithoutLooksShowsNothingAndKeepsIndexZero) {
    engine::testing::Harness h;
    ObjectSequence& seq = GameObject::Create("Empty").AddComponent<ObjectSequence>();
    std::vector<uint32_t> changes;
    seq.CurrentChildChanged.add([&](ObjectSequence&, uint32_t i) { changes.push_back(i); });
    // The first frame of an empty sequence raises no event, so the three zeros expected below come
    // from the three calls that follow.
    h.step();
    seq.setCurrentChildIndex(0);
    seq.setCurrentChildIndex(4);
    seq.setRandomCurrentChildIndex();
    EXPECT_EQ(seq.CurrentChild(), nullptr);
    EXPECT_EQ(seq.CurrentChildIndex(), 0u);
    // Each call reports index 0 even though there is nothing to show: 0 as given, 4 after
    // clamping, and the random choice from no looks.
    EXPECT_EQ(changes, (std::vector<uint32_t>{0, 0, 0}));
    EXPECT_TRUE(h.logs().contains("Cannot set current sprite index to 4, using 0 instead!"));
    EXPECT_EQ(seq.GetSavedComponentAt<engine::Transform>(3), nullptr);
}

TEST(ObjectSequenceArrays, IsValidArrayWantsAnExistingNonEmptyArray) {
    std::vector<int> empty;
    std::vector<int> one{1};
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(ObjectSequence::IsValidArray<int>(nullptr));
    EXPECT_FALSE(ObjectSequence::IsValidArray(&empty));
    EXPECT_TRUE(ObjectSequence::IsValidArray(&one));
    // Passes the vector itself instead of a pointer, which exercises the other way of calling the
    // helper.
    EXPECT_TRUE(ObjectSequence::IsValidArray(one));
}

}  // namespace
