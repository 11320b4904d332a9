#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "src/gameutil/ScoredGameEnd.h"
#include "src/logging/NUVLogger.h"
#include "src/menus/MainGameScript.h"

namespace NuvUtils::Interface {

// A game that counts its questions and the questions answered right at the first try, and
// ends with a score out of 100 shown as stars in the "Outro" scene instead of an outro video.
// Expected use: RegisterQuestion() before each question, RegisterAnswer for each answer, die()
// once at the end.
template <typename AnswerType>
class StarsMainGameScript : public MainGameScript {
  public:
    StarsMainGameScript() = default;
    StarsMainGameScript(const StarsMainGameScript&) = default;

    // Begins a question: a fresh list of wrong answers (unless they are kept across questions).
    void RegisterQuestion() {
        if (!keepBadAnswers || !badAnswers) {
            badAnswers.emplace();
        }
        answered = false;
        ++totalAskedQuestions;
    }
    // Registers an answer to the current question; true when it was taken into account. Only
    // a good first answer counts; a wrong first answer spends the question.
    bool RegisterAnswer(const AnswerType& answer, bool isGood) {
        using Common::Logging::NUVLogger;
        if (!badAnswers) {
            NUVLogger::LogError("Call RegisterQuestion first!");
            return false;
        }
        if (!answered) {
            answered = true;
            if (isGood) {
                ++goodAnswerCount;
                return true;
            }
        }
        if (!isGood && IsUniqueBadAnswer(answer)) {
            badAnswers->push_back(answer);
            return true;
        }
        NUVLogger::LogWarning(
            "Did not register good answer, since one was already registered for this "
            "question!");
        return false;
    }
    // True when `answer` was not registered as wrong; false, with a warning, before the list
    // exists.
    bool IsUniqueBadAnswer(const AnswerType& answer) const {
        if (!badAnswers) {
            Common::Logging::NUVLogger::LogWarning(
                "Call RegisterBadAnswer or ResetBadAnswers first!");
            return false;
        }
        return std::find(badAnswers->begin(), badAnswers->end(), answer) == badAnswers->end();
    }
    // The state is ignored: a scored game ends through die().
    void die(int) override {
        Common::Logging::NUVLogger::LogWarning("Use die() without int param isntead!");
        die();
    }
    // Ends the game with its score and loads "Outro".
    void die() {
        gameIsDead = true;
        ScoredGameEnd::Finish(goodAnswerCount, totalAskedQuestions);
    }

    // Whether wrong answers stay registered from one question to the next.
    bool keepBadAnswers = false;
    // The wrong answers of the current question (or of the game); none before the first
    // question.
    std::optional<std::vector<AnswerType>> badAnswers;
    int32_t totalAskedQuestions = 0;
    int32_t goodAnswerCount = 0;
    // Whether the current question has had an answer.
    bool answered = false;
};

}  // namespace NuvUtils::Interface
