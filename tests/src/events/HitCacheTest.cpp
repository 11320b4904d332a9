// The pointer processor keeps what it learnt of each collider between frames. These cases
// change the scene between two frames in every way that can make a kept fact wrong, and check
// the second frame picks as a fresh processor would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "PointerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"

using namespace pointertest;
using ::testing::ElementsAre;

namespace {

class HitCache;

struct ChangeCase {
    const char* name;
    std::function<void(HitCache&)> change;
    const char* winner;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

// Under the pointer, from the bottom up: "Bare" (events, no renderer), "Below" (Layer10, order 0),
// "Top" (Layer10, order 1) and "Decoration" (Layer10, order 9, no event component).
class HitCache : public Pointer, public ::testing::WithParamInterface<ChangeCase> {
  public:
    using Pointer::button;
    using Pointer::record;
    using Pointer::tap;

    HitCache() {
        bare = &GameObject::Create("Bare");
        bare->AddComponent<engine::BoxCollider2D>().size({2, 2});
        record(bare->AddComponent<MouseEventSystem>());
        below = &button("Below", {}, "Layer10", 0).gameObject();
        top = &button("Top", {}, "Layer10", 1).gameObject();
        decoration = &sprite("Decoration", {}, "Layer10", 9);
    }

    engine::SpriteRenderer& rendererOf(GameObject* go) {
        return *go->GetComponent<engine::SpriteRenderer>();
    }

    GameObject* bare = nullptr;
    GameObject* below = nullptr;
    GameObject* top = nullptr;
    GameObject* decoration = nullptr;
};

TEST_P(HitCache, TheFrameAfterAChangePicksAsAFreshProcessorWould) {
    tap({0, 0, 0});
    ASSERT_THAT(seen, ElementsAre("Top DOWN", "Top UP", "Top CLICK"));
    seen.clear();

    GetParam().change(*this);
    seen.clear();
    tap({0.1f, 0.1f, 0});

    std::string w = GetParam().winner;
    EXPECT_THAT(seen, ElementsAre(w + " DOWN", w + " UP", w + " CLICK"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HitCache,
    ::testing::Values(
        ChangeCase{"TopDeactivated", [](HitCache& t) { t.top->SetActive(false); }, "Below"},
        ChangeCase{"TopMovedUnderAnInactiveObject",
                   [](HitCache& t) {
                       GameObject& shelf = GameObject::Create("Shelf");
                       shelf.SetActive(false);
                       t.top->setParent(&shelf);
                   },
                   "Below"},
        ChangeCase{"TopMovedUnderAnActiveObject",
                   [](HitCache& t) { t.top->setParent(&GameObject::Create("Panel")); }, "Top"},
        ChangeCase{"TopColliderSwitchedOff",
                   [](HitCache& t) { t.top->GetComponent<engine::Collider2D>()->enabled(false); },
                   "Below"},
        // The new collider may well be made where the destroyed one lay.
        ChangeCase{"TopDestroyedAndALowerOneMadeInItsPlace",
                   [](HitCache& t) {
                       engine::DestroyImmediate(t.top);
                       t.button("Newcomer", {}, "Layer0", 0);
                   },
                   "Below"},
        ChangeCase{"NewColliderMadeAbove",
                   [](HitCache& t) { t.button("Newcomer", {}, "Layer10", 5); }, "Newcomer"},
        ChangeCase{"TopSortingOrderLowered",
                   [](HitCache& t) { t.rendererOf(t.top).sortingOrder = -1; }, "Below"},
        ChangeCase{"BelowSortingOrderRaised",
                   [](HitCache& t) { t.rendererOf(t.below).sortingOrder = 2; }, "Below"},
        ChangeCase{"TopSortingLayerLowered",
                   [](HitCache& t) { t.rendererOf(t.top).sortingLayerName("Layer2"); }, "Below"},
        ChangeCase{"LayerOfTheTopDroppedFromTheLayerList",
                   [](HitCache& t) {
                       t.rendererOf(t.below).sortingLayerName("Layer2");
                       t.tap({0, 0, 0});  // Layer10 above Layer2: the top is still on top
                       engine::SortingLayer::setLayers({"Default", "Layer0", "Layer2"});
                   },
                   "Below"},
        ChangeCase{
            "TopEventComponentDestroyed",
            [](HitCache& t) { engine::DestroyImmediate(t.top->GetComponent<MouseEventSystem>()); },
            "Below"},
        ChangeCase{"EventComponentAddedToTheDecoration",
                   [](HitCache& t) { t.record(t.decoration->AddComponent<MouseEventSystem>()); },
                   "Decoration"},
        ChangeCase{"TopRendererDestroyed",
                   [](HitCache& t) {
                       engine::DestroyImmediate(t.top->GetComponent<engine::SpriteRenderer>());
                   },
                   "Below"},
        ChangeCase{"RendererAddedToTheObjectWithoutOne",
                   [](HitCache& t) {
                       auto& renderer = t.bare->AddComponent<engine::SpriteRenderer>();
                       renderer.sortingLayerName("Layer10");
                       renderer.sortingOrder = 3;
                   },
                   "Bare"}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// The camera's screen map is kept too: the next frame aims through the camera as it is then.
TEST_F(Pointer, TheFrameAfterTheCameraMovesOrZoomsAimsThroughItAnew) {
    button("Left", {0, 0, 0});
    button("Right", {6, 0, 0});
    Vector2 centre = screen({0, 0, 0});
    Vector2 between = screen({3, 0, 0});
    auto tapAt = [&](Vector2 at) {
        engine::Input::queue({InputEvent::Kind::MouseDown, at, 0, engine::KeyCode::None});
        engine::Input::queue({InputEvent::Kind::MouseUp, at, 0, engine::KeyCode::None});
        h.step();
    };
    tapAt(centre);
    tapAt(between);
    camera->orthographicSize = 10;  // what lay at x = 3 now lies at x = 6
    tapAt(between);
    camera->orthographicSize = 5;
    camera->transform().position({6, 0, -10});
    tapAt(centre);
    EXPECT_THAT(seen, ElementsAre("Left DOWN", "Left UP", "Left CLICK", "Right DOWN", "Right UP",
                                  "Right CLICK", "Right DOWN", "Right UP", "Right CLICK"));
}

}  // namespace
