/*
 * Checks how physics plugs into the rest of the engine: components read from prefab files,
 * colliders that take their shape from a sprite, and the screen point reported for an object. The
 * fixture registers the physics module before each test; rendering is registered in only one of
 * them, where the order of the two matters. Prefab text goes through a real file in the harness's
 * content folder, and screen points are compared with what the test's own camera computes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PhysicsTestSupport.h"
#include "engine/core/ScreenLocator.h"
#include "engine/physics/Module.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Module.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace physicstest;
using ::testing::ElementsAre;

namespace {

class PhysicsModule : public ::testing::Test {
  protected:
    // The harness member already exists when this runs, so registration happens inside a ready
    // engine and before the test creates anything.
    void SetUp() override {
        physics::registerModule();
        physics::registerModule();  // idempotent
    }
    std::string write(const std::string& relative, const std::string& text) {
        auto path = std::filesystem::path(h.contentDir()) / "resources" / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // written before the caller loads the returned path.
        std::ofstream(path) << text;
        return path.string();
    }
    // An object drawing a 200 x 100 pixel sprite (2 x 1 units) with the given pivot.
    GameObject& spriteObject(Vector2 pivot, bool flipX = false) {
        GameObject& go = GameObject::Create("Picture");
        auto& renderer = go.AddComponent<SpriteRenderer>();
        // The sprite is set before the object is returned, because a collider added afterwards
        // takes its size from it. At 100 pixels a unit, 200 x 100 pixels become 2 x 1 units.
        renderer.sprite =
            Sprite::Create(std::make_shared<Texture2D>(200, 100), {0, 0, 200, 100}, pivot);
        renderer.flipX = flipX;
        return go;
    }
    engine::testing::Harness h;
};

TEST_F(PhysicsModule, PrefabConfiguresCollidersAndBody) {
    std::string file = write("prefabs/Crate.json", R"({
        "name": "Crate",
        "components": [
            {"type": "BoxCollider2D", "size": [2, 0.5], "offset": [0, 1], "isTrigger": true},
            {"type": "CircleCollider2D", "radius": 0.75, "enabled": false},
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 3, "gravityScale": 0.5,
             "freezeRotation": true, "velocity": [1, 2]}
        ]
    })");
    auto prefab = SceneFile::loadPrefab(file);
    GameObject& crate = prefab->root();
    auto* box = crate.GetComponent<BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size(), (Vector2{2, 0.5f}));
    EXPECT_EQ(box->offset(), (Vector2{0, 1}));
    EXPECT_TRUE(box->isTrigger());
    auto* circle = crate.GetComponent<CircleCollider2D>();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->radius(), 0.75f);
    EXPECT_FALSE(circle->enabled());
    auto* body = crate.GetComponent<Rigidbody2D>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->mass(), 3);
    EXPECT_EQ(body->gravityScale(), 0.5f);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(body->velocity(), (Vector2{1, 2}));

    // A copy placed in the scene takes part with the prefab's shape.
    GameObject& live = Instantiate(crate, nullptr, {5, 0, 0});
    EXPECT_THAT(names(Physics2D::OverlapPointAll({5.9f, 1.2f})), ElementsAre("Crate"));
    EXPECT_EQ(live.GetComponent<BoxCollider2D>()->attachedRigidbody(),
              live.GetComponent<Rigidbody2D>());
}

TEST_F(PhysicsModule, ColliderAddedWithoutASizeFitsTheSprite) {
    auto& centred = spriteObject({0.5f, 0.5f}).AddComponent<BoxCollider2D>();
    EXPECT_EQ(centred.size(), (Vector2{2, 1}));
    EXPECT_EQ(centred.offset(), (Vector2{0, 0}));

    // The pivot is the object's origin. With it in the lower left corner, the middle of the
    // picture lies half its size away, at (1, 0.5).
    auto& cornered = spriteObject({0, 0}).AddComponent<BoxCollider2D>();
    EXPECT_EQ(cornered.offset(), (Vector2{1, 0.5f}));

    // Flipping mirrors the picture about the pivot, so the centre's x turns from 1 to -1. The
    // radius is half the 2-unit width.
    auto& flipped = spriteObject({0, 0}, /*flipX*/ true).AddComponent<CircleCollider2D>();
    EXPECT_EQ(flipped.radius(), 1);
    EXPECT_EQ(flipped.offset(), (Vector2{-1, 0.5f}));

    // Without a sprite the default shape stays.
    auto& plain = GameObject::Create("Plain").AddComponent<BoxCollider2D>();
    EXPECT_EQ(plain.size(), (Vector2{1, 1}));
}

TEST_F(PhysicsModule, ColliderSizedBeforeItWakesKeepsItsSize) {
    GameObject& go = spriteObject({0.5f, 0.5f});
    // Switching the object off delays the collider's waking until after the size is set. Fitting
    // to the sprite must then not replace 0.5 x 0.5 with 2 x 1.
    go.SetActive(false);
    auto& box = go.AddComponent<BoxCollider2D>();
    box.size({0.5f, 0.5f});
    go.SetActive(true);
    EXPECT_EQ(box.size(), (Vector2{0.5f, 0.5f}));
}

TEST_F(PhysicsModule, ScreenLocatorGivesTheMainCameraViewOfTheColliderCentre) {
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().position({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();

    GameObject& target = boxAt("Target", {2, 1, 0});
    // Moves the collider's centre to (2 + 1, 1) = (3, 1), away from the object's own position, so
    // the two cannot be confused.
    target.GetComponent<BoxCollider2D>()->offset({1, 0});
    auto point = ScreenLocator::locate(target);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(*point, camera.WorldToScreenPoint({3, 1, 0}).xy());

    // A disabled collider gives no point, and nothing else answers for this object, so the result
    // is empty.
    target.GetComponent<Collider2D>()->enabled(false);
    EXPECT_FALSE(ScreenLocator::locate(target).has_value());
}

TEST_F(PhysicsModule, ScreenLocatorRanksPointerTargetsBeforeDrawingsWhateverTheOrderAdded) {
    // Locators added in the wrong order on purpose; each knows only this object.
    GameObject& probe = GameObject::Create("Probe");
    auto only = [&probe](Vector2 answer) {
        // The answer is captured by value because it is a parameter that ends with the outer call.
        // Returning nullopt for other objects keeps these locators from affecting the picture
        // looked up further down.
        return [&probe, answer](const GameObject& go) -> std::optional<Vector2> {
            return &go == &probe ? std::optional<Vector2>(answer) : std::nullopt;
        };
    };
    ScreenLocator::add(only({1, 1}), ScreenLocator::Rank::Drawing);
    ScreenLocator::add(only({2, 2}), ScreenLocator::Rank::PointerTarget);
    ScreenLocator::add(only({3, 3}), ScreenLocator::Rank::PointerTarget);
    // Rank decides first, so (1, 1) loses although it was added first. Between the two of equal
    // rank the earlier one wins, giving (2, 2) and not (3, 3).
    EXPECT_EQ(ScreenLocator::locate(probe), (Vector2{2, 2}));

    // The modules themselves: rendering registered after physics still leaves the collider's
    // centre as where a scripted press lands on a drawn object with an offset collider.
    render::registerModule();
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().position({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    GameObject& picture = spriteObject({0.5f, 0.5f});
    auto& box = picture.AddComponent<BoxCollider2D>();
    box.size({0.5f, 0.5f});
    // Puts the collider's centre at (0.75, 0.25), while the drawing's centre is at (0, 0). The two
    // locators would give different points, so the result shows which one answered.
    box.offset({0.75f, 0.25f});
    auto point = ScreenLocator::locate(picture);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(*point, camera.WorldToScreenPoint({0.75f, 0.25f, 0}).xy());
}

}  // namespace
