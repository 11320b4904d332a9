/*
 * Closes a finished game by turning its tally into a percentage and moving on to the outro. The
 * score and the indices read from the active scene's name go into shared static state first, and
 * the outro is requested last.
 */
#include "src/gameutil/ScoredGameEnd.h"

#include <cmath>
#include <string>

#include "engine/core/SceneManager.h"
#include "src/logging/NUVLogger.h"
#include "src/menus/GameControl.h"
#include "src/menus/StarsScoreHelper.h"
#include "src/shell/DefaultSceneNameHandler.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneNames.h"

namespace NuvUtils::Interface {

using Common::Logging::NUVLogger;

int ScoredGameEnd::ScoreOutOf100(int goodAnswerCount, int totalAskedQuestions) {
    // Guards the division below, so a game that asked nothing scores 0.
    if (totalAskedQuestions == 0) {
        return 0;
    }
    // Converting before multiplying keeps a large count from overflowing int. For 2 of 3 the ratio
    // is about 66.67, stored as 67.
    float ratio =
        static_cast<float>(goodAnswerCount) * 100.0f / static_cast<float>(totalAskedQuestions);
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(ratio));
}

void ScoredGameEnd::Finish(int goodAnswerCount, int totalAskedQuestions) {
    if (goodAnswerCount > totalAskedQuestions) {
        NUVLogger::LogError(
            "Something went wrong! Correct answer count cannot be bigger than the number of "
            "questions asked!");
        return;
    }
    StarsScoreHelper::LastScore(ScoreOutOf100(goodAnswerCount, totalAskedQuestions));
    NUVLogger::Log("GAME DONE WITH SCORE: " + std::to_string(StarsScoreHelper::GetScore()) +
                   " out of 100, should load outro screen");
    // The outro's restart reopens the game just played.
    std::string scene = engine::SceneManager::activeSceneName();
    try {
        // Both numbers are parsed before either is stored, so a name that throws leaves the
        // previous pair intact.
        std::array<int, 2> numbers = DefaultSceneNameHandler().parse(scene);
        GameControl::lastOutroCapIndex(numbers[0]);
        GameControl::lastOutroGameIndex(numbers[1]);
    } catch (const std::exception&) {
        NUVLogger::LogWarning("Scene " + scene +
                              " is not named like a game; the outro's restart keeps its game");
    }
    Navigator::getInstance().LoadLevel(SceneNames::OUTRO);
}

}  // namespace NuvUtils::Interface
