/*
 * Tests three small helpers: LifeHUD, which switches off hearts as lives are lost and tells the
 * elements below it; ObjectResetter, which puts an object back to its recorded state; and
 * LookAtMouse, which turns an object towards a point or touch. Where a component must see its
 * fields on waking, the object is switched off, the component is added and filled in, and the
 * object is switched on again. The LookAtMouse fixture adds a camera, so that world points can be
 * turned into touches, and reads the result as a rotation about z.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/LookAtMouse.h"
#include "src/gameutil/ObjectResetter.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;
using NuvUtils::GameUtil::LifeHUD;
using NuvUtils::GameUtil::LookAtMouse;
using NuvUtils::GameUtil::ObjectResetter;
using ::testing::ElementsAre;

// Counts the lives it is told about.
class LifeCounter : public LifeHUDElement {
  public:
    void LostLife() override { ++lost; }
    int lost = 0;
};

TEST(LifeHUD, HidesHeartsFromTheEndAndStopsAtZero) {
    engine::testing::Harness h;
    GameObject& hud = GameObject::Create("Lives");
    std::vector<SpriteRenderer*> hearts;
    for (int i = 0; i < 3; ++i) {
        hearts.push_back(&GameObject::Create("heart" + std::to_string(i), &hud.transform())
                              .AddComponent<SpriteRenderer>());
    }
    // The three counters mark the reach of the notice: a child of the HUD and a grandchild both
    // get it, an object outside the hierarchy does not.
    LifeCounter& near = GameObject::Create("shake", &hud.transform()).AddComponent<LifeCounter>();
    LifeCounter& deep = GameObject::Create("deep", &near.transform()).AddComponent<LifeCounter>();
    LifeCounter& outside = GameObject::Create("elsewhere").AddComponent<LifeCounter>();

    // Switched off while the list is filled, so that LifeHUD wakes up with all three hearts in
    // place.
    hud.SetActive(false);
    LifeHUD& lives = hud.AddComponent<LifeHUD>();
    for (SpriteRenderer* heart : hearts) {
        lives.hearts.emplace_back(heart);
    }
    hud.SetActive(true);

    std::vector<int> left;
    std::vector<std::vector<bool>> shown;
    // Each call takes the last heart still shown: the first returns 2 and disables hearts[2], the
    // second returns 1 and disables hearts[1], the third returns 0 and disables hearts[0].
    for (int i = 0; i < 3; ++i) {
        left.push_back(lives.decreaseLifes());
        shown.push_back({hearts[0]->enabled(), hearts[1]->enabled(), hearts[2]->enabled()});
    }
    EXPECT_THAT(left, ElementsAre(2, 1, 0));
    EXPECT_THAT(shown, ElementsAre(ElementsAre(true, true, false), ElementsAre(true, false, false),
                                   ElementsAre(false, false, false)));
    EXPECT_TRUE(h.logs().messages(engine::LogType::Error).empty());

    // A call at zero stays at 0 and logs an error, yet it still notifies the elements, which is
    // why the counters below stand at 4 and not 3.
    EXPECT_EQ(lives.decreaseLifes(), 0);
    EXPECT_THAT(h.logs().messages(engine::LogType::Error),
                ElementsAre("Lives tryed to diip below 0. Bug?"));
    EXPECT_FALSE(hearts[0]->enabled());
    EXPECT_EQ(near.lost, 4);
    EXPECT_EQ(deep.lost, 4);
    EXPECT_EQ(outside.lost, 0);
}

TEST(ObjectResetter, PutsPlaceSizeTurnAndColourBack) {
    engine::testing::Harness h;
    GameObject& parent = GameObject::Create("Parent");
    // The parent is shifted and turned, so world and local values differ: a world turn of 45 under
    // a parent at 30 is a local turn of 15. Mixing up the two spaces in a reset would show in the
    // checks.
    parent.transform().position({1, 1, 0});
    parent.transform().localEulerAngles({0, 0, 30});
    GameObject& piece = GameObject::Create("Piece", &parent.transform());
    piece.transform().position({2, 3, 0});
    piece.transform().localScale({2, 2, 1});
    piece.transform().eulerAngles({0, 0, 45});
    SpriteRenderer& sprite = piece.AddComponent<SpriteRenderer>();
    sprite.color = Color(1, 0, 0, 1);
    // ResetColor has to be set before the resetter wakes up, so that the red is recorded along
    // with the pose when the object is switched on.
    piece.SetActive(false);
    ObjectResetter& resetter = piece.AddComponent<ObjectResetter>();
    resetter.ResetColor = true;
    piece.SetActive(true);

    piece.transform().position({7, -4, 0});
    piece.transform().localScale({0.5f, 0.5f, 1});
    piece.transform().eulerAngles({0, 0, 200});
    sprite.color = Color(0, 0, 1, 0.5f);
    resetter.DoReset();

    const Vector3 p = piece.transform().position();
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 3, 1e-4);
    EXPECT_EQ(piece.transform().localScale(), Vector3(2, 2, 1));
    EXPECT_NEAR(piece.transform().eulerAngles().z, 45, 1e-3);
    EXPECT_EQ(sprite.color, Color(1, 0, 0, 1));
}

TEST(ObjectResetter, ColourIsLeftAloneUnlessAskedFor) {
    engine::testing::Harness h;
    GameObject& piece = GameObject::Create("Piece");
    SpriteRenderer& sprite = piece.AddComponent<SpriteRenderer>();
    ObjectResetter& resetter = piece.AddComponent<ObjectResetter>();
    // Changed after the resetter was added. As ResetColor is not set, DoReset has to leave this
    // green in place.
    sprite.color = Color(0, 1, 0, 1);
    resetter.DoReset();
    EXPECT_EQ(sprite.color, Color(0, 1, 0, 1));
}

TEST(ObjectResetter, ColourWithoutASpriteRendererFails) {
    engine::testing::Harness h;
    ObjectResetter& resetter = GameObject::Create("Bare").AddComponent<ObjectResetter>();
    resetter.ResetColor = true;
    // GetOriginal is called directly to catch the error at its source. FAIL leaves the test if
    // nothing is thrown, and an exception of another type would escape the catch and fail the test
    // too.
    try {
        resetter.GetOriginal();
        FAIL() << "no sprite renderer";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("SpriteRenderer"));
    }
}

class LookAtMouseTest : public ::testing::Test {
  protected:
    LookAtMouseTest() {
        GameObject& cam = GameObject::Create("Main Camera");
        cam.transform().position({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        looker.transform().position({1, 1, 0});
    }
    float turn() const { return looker.transform().eulerAngles().z; }
    // Touches the screen where the world point lies, in the next frame.
    void touch(Vector3 world, engine::InputEvent::Kind kind = engine::InputEvent::Kind::TouchDown) {
        // The touch is queued first and handled in the step that follows, always under finger id
        // 0, so later events continue the same touch.
        Vector3 screen = camera->WorldToScreenPoint(world);
        engine::Input::queue({kind, {screen.x, screen.y}, 0, engine::KeyCode::None});
        h.step();
    }

    engine::testing::Harness h;
    engine::Camera* camera = nullptr;
    GameObject& looker = GameObject::Create("Arrow");
    LookAtMouse& look = looker.AddComponent<LookAtMouse>();
};

TEST_F(LookAtMouseTest, UpPointsAtTheTarget) {
    struct Case {
        Vector3 target;
        bool clamp;
        float expected;  // world rotation in 0 ... 360
    };
    // The looker stands at (1, 1). The heading is measured from the right and 90 is taken off so
    // that up points at the target: (2, 2) gives 45 - 90 = -45, read as 315. A target on the
    // looker itself counts as heading 0, hence 270.
    const Case cases[] = {
        {{1, 4, 0}, false, 0},    {{5, 1, 0}, false, 270}, {{-2, 1, 0}, false, 90},
        {{1, -3, 0}, false, 180}, {{2, 2, 0}, false, 315}, {{1, 1, 0}, false, 270},
        {{5, 1, 0}, true, 300},   {{1, -3, 0}, true, 300}, {{-2, 1, 0}, true, 60},
        {{1, 4, 0}, true, 0},
    };
    // The limits apply to the heading before 90 is taken off. A target to the right has heading 0,
    // is raised to 30 and ends at -60, read as 300; one to the left has 180, is cut to 150 and
    // ends at 60.
    look.minAngle = 30;
    look.maxAngle = 150;
    for (const auto& c : cases) {
        look.clamp = c.clamp;
        look.LookAtCoord(c.target);
        EXPECT_NEAR(turn(), c.expected, 1e-3)
            << c.target.x << "," << c.target.y << " clamp " << c.clamp;
    }
    GameObject& above = GameObject::Create("Above");
    above.transform().position({1, 9, 0});
    look.clamp = false;
    look.LookAtObject(above);
    EXPECT_NEAR(turn(), 0, 1e-3);
}

TEST_F(LookAtMouseTest, FollowsTheTouchThatBeganOrMoved) {
    touch({6, 1, 0});
    EXPECT_NEAR(turn(), 270, 1e-2);
    // A finger that stays put does not turn the object back.
    looker.transform().eulerAngles({0, 0, 10});
    h.step();
    EXPECT_NEAR(turn(), 10, 1e-3);
    touch({1, 4, 0}, engine::InputEvent::Kind::TouchMove);
    EXPECT_NEAR(turn(), 0, 1e-2);

    touch({1, 4, 0}, engine::InputEvent::Kind::TouchUp);
    // The finger is lifted first, so the next touch begins anew. With AutoLook on, a touch at (-4,
    // 1) would turn the object to 90; with it off the turn stays 0.
    look.AutoLook = false;
    touch({-4, 1, 0});
    EXPECT_NEAR(turn(), 0, 1e-2);
}

TEST_F(LookAtMouseTest, SleepPausesTurningUntilWokenOrOver) {
    look.Sleep(2);
    EXPECT_FALSE(look.IsSleeping());  // the pause begins at the end of the frame
    h.step();
    EXPECT_TRUE(look.IsSleeping());
    // Awake, this touch would turn the object to 270.
    touch({6, 1, 0});
    EXPECT_NEAR(turn(), 0, 1e-3);
    // Only 1 s of the 2 s pause has gone by, so it is WakeUp that ends it and not the timer.
    h.runFor(1);
    look.WakeUp();
    EXPECT_FALSE(look.IsSleeping());
    look.LookAtCoord({6, 1, 0});
    EXPECT_NEAR(turn(), 270, 1e-3);

    look.Sleep(0.5f);
    h.step();
    EXPECT_TRUE(look.IsSleeping());
    // Longer than the 0.5 s pause, so this time it runs out by itself and leaves sleepRoutine
    // empty.
    h.runFor(0.6f);
    EXPECT_FALSE(look.IsSleeping());
    EXPECT_FALSE(look.sleepRoutine);
}

}  // namespace
