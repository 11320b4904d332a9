#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace product_test {

// A scripted player of one game: it answers right or wrong, one answer at a time, reading the
// objects on screen and, where the answer is not drawn, the game's public state, until the
// game asks for its outro (`ended`). It presses objects with `touch`, as a child would.
using Solver =
    std::function<void(engine::testing::Harness&, bool right, const std::function<bool()>& ended,
                       const std::function<void(engine::GameObject&)>& touch)>;

struct GameCase {
    const char* scene;
    int chapter;
    int number;
    Solver play;  // empty: no scripted player for this game yet
};

// Every game of the product, in the menu's order, with its player.
const std::vector<GameCase>& games();
// The case of a game scene; throws std::invalid_argument for a scene that is not a game.
const GameCase& gameCase(const std::string& scene);

}  // namespace product_test
